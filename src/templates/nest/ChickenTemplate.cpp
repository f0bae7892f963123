// The rigs of the hen and of her egg. Their measures are those of assets/art/hen/README.md.
#include "core/data/AudioLibrary.h"
#include "farm/nest/ChickenFinery.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "templates/kit/Kit.h"
#include "templates/nest/ChickenAnimations.h"
#include "templates/nest/NestParticles.h"
#include "templates/nest/NestTemplates.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/Mix.h"
#include "ui/sprites/AnimationOffset.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"
#include "ui/sprites/ParticleObjectAutoDisable.h"

namespace henvale {
namespace {

using MutationType = MutationData::MutationType;

// The centre of the body's picture. The shine and the spots use it too, which lays them exactly
// over the body.
constexpr Vec2 BODY{2, 45};
// Shared by the egg, its shine and cracks, and the two halves in the hen's rig, so that the halves
// appear just where the whole shell was.
constexpr Vec2 SHELL{0, 48};
// With two bursts, feathers from one egg can still be falling when the next is laid.
constexpr int FEATHER_BURSTS = 2;

/// A point of a rig that parts hang from. All positions count from the rig's origin.
struct Joint {
    // Refers to an object that the scene owns; a joint is only a helper while the rig is being
    // built.
    SceneObject& object;
    // Kept in the rig's measures, so that children can be given in those too and the difference is
    // worked out here.
    Vec2 origin;

    // A child takes its place relative to this joint. The comb turns about {12, 117}, and under
    // the head at {14, 68} it is placed at {-2, 49}.
    Joint Child(std::string name, Vec2 at = {}) const {
        return {object.AddChild(std::move(name)).Place(at - origin), at};
    }

    /// A picture that turns about `pivot`.
    Image& Part(std::string name, const std::string& art, Vec2 centre, Vec2 pivot = {}) const {
        const Sprite sprite("hen/" + art);
        const Vec2 size = sprite.Size();
        SceneObject& part = object.AddChild(std::move(name)).Place(pivot - origin, size);
        // The object stands at the pivot, so its pivot has to be moved off the middle by the same
        // distance, as a share of the size, to leave the picture around `centre`. The left foot
        // turns 4 units left of its centre; on a picture 40 wide, that would be a tenth of the
        // width. Without a pivot given, a part turns about the rig's origin.
        part.pivot = Anchor::CENTRE + (pivot - centre) * Vec2{1 / size.x, 1 / size.y};
        return part.Add<Image>(sprite);
    }

    /// One that an animation or a mutation brings out.
    Image& SparePart(std::string name, const std::string& art, Vec2 centre, Vec2 pivot = {}) const {
        Image& part = Part(std::move(name), art, centre, pivot);
        part.Object().SetActive(false);
        return part;
    }
};

// Later parts cover earlier ones, so the feelers come first, behind the comb and the face, and the
// garland lies under the beak.
void BuildHead(const Joint& rig, ChickenFinery& finery) {
    const Joint head = rig.Child("Head", {14, 68});
    const Image& feelers = head.SparePart("Feelers", "mutation_hatch_speed", {17, 131});
    head.Part("Comb", "comb", {10, 128}, {12, 117});
    head.Part("Face", "head", {15, 86});
    // Has the same centre as the face, which it tints. It is not a spare part, since the flush
    // clip keeps it transparent at low stress through its alpha.
    head.Part("Flush", "head_flush", {15, 86});
    const Image& garland = head.SparePart("Garland", "mutation_relaxed", {17, 51});
    head.Part("Eyes", "eyes_open", {17, 97});
    head.Part("Beak", "beak_closed", {19, 72});
    // She stays up late, so she wears a lamp and no nightcap, which would read as asleep.
    const Image& headlamp = head.SparePart("Headlamp", "mutation_sleepy", {20, 124});
    head.SparePart("Sweat", "sweat", {-18, 93});

    // A mark ties a mutation to the object that shows it, which lets the finery bring it out
    // without knowing the rig.
    finery.marks.push_back({MutationType::HATCH_SPEED, feelers.Object()});
    finery.marks.push_back({MutationType::RELAXED, garland.Object()});
    finery.marks.push_back({MutationType::SLEEPY, headlamp.Object()});
}

// Builds her from back to front, with the far wing behind the body and the near one before it. The
// names are those that the clips look for, so a part can't be renamed here alone.
void BuildHen(SceneObject& object, ItemSpriteBehaviour& sprite, ChickenFinery& finery) {
    const Joint hen{object, {}};
    const Joint rig = hen.Child("Rig");

    // The feet turn about their upper ends and are hidden while she sits; the flying clip switches
    // on the joint that holds both.
    const Joint feet = rig.Child("Feet");
    feet.Part("LeftFoot", "foot_left", {-9, -2}, {-13, 7});
    feet.Part("RightFoot", "foot_right", {23, -2}, {19, 7});
    feet.object.SetActive(false);

    Image& farWing = rig.SparePart("FarWing", "wing_spread_far", {71, 71}, {49, 54});
    // The clips turn this joint, "Tail", and not the picture "tail" inside it. The flame hangs
    // from the joint too and so follows each wag.
    const Joint tailJoint = rig.Child("Tail", {-41, 59});
    const Image& flame = tailJoint.SparePart("Flame", "mutation_roast", {-64, 107});
    Image& tail = tailJoint.Part("tail", "tail", {-53, 77});
    Image& body = rig.Part("Body", "body", BODY);
    finery.henShine = rig.SparePart("Shine", "shine_metal", BODY);
    finery.spots = rig.SparePart("Spots", "mutation_spots", BODY).Object();
    const Image& target = rig.SparePart("Target", "mutation_tap_effectiveness", {37, 33});
    Image& wing = rig.Part("Wing", "wing", {-27, 38}, {-6, 42});
    Image& nearWing = rig.SparePart("NearWing", "wing_spread", {-43, 63}, {-17, 44});
    BuildHead(rig, finery);
    // The shells hang from the hen and not from the rig, because hatching starts with the rig at
    // 0.45 of its size and would shrink them with it.
    Image& shellBottom = hen.SparePart("ShellBottom", "hatch_shell_bottom", SHELL);
    Image& shellTop = hen.SparePart("ShellTop", "hatch_shell_top", SHELL, {0, 70});

    finery.marks.push_back({MutationType::ROAST, flame.Object()});
    finery.marks.push_back({MutationType::TAP_EFFECTIVENESS, target.Object()});

    // From the tail on, the parts keep their brightness when mutations darken her.
    object.Add<ColoredSpriteBehaviour>().coloredSprites = {body, wing, nearWing, farWing, tail, shellBottom, shellTop};
    sprite.chickSpriteRenderer = body;
    sprite.chickAnim = object.Add<Animator>(HenGraph(), Animator::Posing::COSMETIC);
    object.Add<AnimationOffset>();
}

// The shell's joint is at the origin, so the egg rocks about its foot and not about its middle.
// The egg starts inactive, which leaves the hen as the figure that shows at first.
void BuildEgg(SceneObject& object, ItemSpriteBehaviour& sprite, ChickenFinery& finery) {
    const Joint shell = Joint{object, {}}.Child("Shell");
    object.Add<ColoredSpriteBehaviour>().coloredSprites = {shell.Part("Surface", "hatch_egg", SHELL)};
    finery.eggShine = shell.SparePart("Shine", "hatch_shine_metal", SHELL);
    // Hidden until the cracking clip switches it on, and that clip also changes its picture.
    shell.SparePart("Crack", "hatch_crack_1", SHELL);
    sprite.eggAnim = object.Add<Animator>(HatchingEggGraph(), Animator::Posing::COSMETIC);
    object.SetActive(false);
}

// The hen and the egg have separate pictures of the same shine: "metal" stands for
// "hen/shine_metal" and "hen/hatch_shine_metal". The particles follow the type and not the name.
ChickenFinery::Shimmer ShimmerOf(ChickData::ShimmeringType type, const std::string& shine) {
    return {type, Sprite("hen/shine_" + shine), Sprite("hen/hatch_shine_" + shine), NestParticles::Shimmer(type)};
}

// Switched off as soon as it is made, so it waits until its object is activated.
SceneObject& SpareEmitter(SceneObject& root, std::string name, ParticleSettings settings, Vec2 at = {}) {
    SceneObject& emitter = kit::Emitter(root, std::move(name), std::move(settings), at).Object();
    emitter.SetActive(false);
    return emitter;
}

// The first five effects are only stored for the sprite to use, with no object made for them here.
// The others are emitters that stay on the hen.
void AddParticles(SceneObject& root, ItemSpriteBehaviour& sprite) {
    sprite.hatchParticles = NestParticles::Hatch();
    sprite.sleepParticles = NestParticles::Sleep();
    sprite.smokeParticles = NestParticles::Steam();
    sprite.explosionParticles = NestParticles::Explosion();
    sprite.musicalNoteParticles = NestParticles::Notes();
    sprite.tapFeathers = kit::Emitter(root, "TapFeathers", NestParticles::TapFeathers(), {0, 70});
    sprite.profitBoostParticleObject = SpareEmitter(root, "ProfitBoost", NestParticles::ProfitBoost(), {0, 60});
    // The figure is already there when this runs, so without this step the boost would be drawn
    // over her.
    sprite.profitBoostParticleObject->SetAsFirstSibling();
    sprite.readyToGoBoomParticleObject = SpareEmitter(root, "Fuse", NestParticles::Fuse(), {0, 90});
    for (int i = 0; i < FEATHER_BURSTS; ++i) {
        SceneObject& burst = SpareEmitter(root, "LayFeathers", NestParticles::LayFeathers());
        burst.SetSortingLayer(Layers::FOREGROUND);
        burst.Add<ParticleObjectAutoDisable>();
        sprite.layEggParticlePool.emplace_back(burst);
    }
}

// Adds another source with each call, so the three loops can play and be faded independently of
// one another. They share the group of the game's sounds.
AudioSource& AddLoop(SceneObject& root, std::string_view sound) {
    auto& source = root.Add<AudioSource>();
    source.clip = FirstClipOf(Sound(sound));
    source.loop = true;
    source.group = Mix::GAME;
    return source;
}

void AddSounds(SceneObject& root, ItemSpriteBehaviour& sprite) {
    sprite.tapSound = Sound("henTap");
    sprite.spawnSound = Sound("henSpawn");
    sprite.layEggSound = Sound("layEgg");
    sprite.readyToGoBoomSoundEffect = Sound("readyToGoBoom");
    sprite.eggTapSound = Sound("eggTap");
    sprite.hatchSound = Sound("hatch");
    sprite.stirSound = Sound("henSleep");
    sprite.wakeSound = Sound("henWake");
    sprite.stressSoundLoop = AddLoop(root, "stressLoop");
    sprite.flySoundLoop = AddLoop(root, "flyLoop");
    sprite.goldenRoastStressSoundLoop = AddLoop(root, "goldenRoastStressLoop");
    // Loudness rises quickly at first: 0.35 at 0.1 and full at 0.5. Halfway between, at 0.3, it is
    // 0.675.
    sprite.volumeCurve = {{0, 0}, {0.1f, 0.35f, Ease::OUT}, {0.5f, 1, Ease::LINEAR}};
}

// The sprite and the finery come first, since the steps after them fill in their fields. The
// figure has to be built before the particles, which take their place in front of or behind it.
void BuildChicken(SceneObject& root) {
    root.Place({}, {}, Anchor::BOTTOM);
    auto& sprite = root.Add<ItemSpriteBehaviour>();
    auto& finery = root.Add<ChickenFinery>();
    sprite.finery = finery;
    using enum ChickData::ShimmeringType;
    // GEM and SUPERIOR share their pictures and differ in their particles.
    finery.shimmers = {ShimmerOf(METAL, "metal"), ShimmerOf(GEM, "gem"), ShimmerOf(SUPERIOR, "gem")};

    SceneObject& figure = root.AddChild("Figure");
    // The bounce works on the parent of the hen and the egg. It thus serves both, and does not
    // fight the clips, which scale parts further down.
    sprite.bounce = kit::Bounce(figure, 1.03f);
    BuildHen(figure.AddChild("Hen"), sprite, finery);
    BuildEgg(figure.AddChild("HatchingEgg"), sprite, finery);
    AddParticles(root, sprite);
    AddSounds(root, sprite);
}

}  // namespace

Template ChickenTemplate() {
    return {"Chicken", BuildChicken};
}

}  // namespace henvale
