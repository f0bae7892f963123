/*
 * Describes the particle effects around hens and nests as settings and small builders that run
 * when a template is instantiated. A Template sets up its own object and systems, while plain
 * ParticleSettings leave the object, its place and its layer to the caller. One-shot templates go
 * through BurstFromHen or kit::Burst; looping ones go through Endless or set loop themselves. Many
 * effects start from a preset such as Feathers or Puff and override some fields, so a change to a
 * preset shows in all the fields they leave alone.
 */
#include "templates/nest/NestParticles.h"

#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "templates/kit/Kit.h"
#include "templates/nest/NestTemplates.h"

namespace henvale {
namespace {

using namespace kit::Particles;
using kit::Palette::GOLD;

/// The middle of a seated hen.
constexpr Vec2 BREAST{0, 62};
constexpr float INSTANT = 0.05f;

// Times are fractions of a particle's life. It starts at a fifth of its size, overshoots a little
// through OUT_BACK, settles at full size after a quarter of its life and ends at 0.6. A puff that
// lives 0.6 s is full-grown after 0.15 s.
Curve PopAndShrink() {
    return {{0, 0.2f}, {0.25f, 1, Ease::OUT_BACK}, {0.8f, 1}, {1, 0.6f}};
}

// Switches loop on here, so callers leave it out. The lambda holds copies of the position and the
// settings, because it can run long after this call has returned.
Template Endless(std::string name, Vec2 at, ParticleSettings settings) {
    settings.loop = true;
    return {std::move(name), [at, settings](SceneObject& root) { root.Place(at).Add<ParticleSystem>(settings); }};
}

/// Bursts from the middle of a hen that stands at the template's position.
Template BurstFromHen(std::string name, std::vector<ParticleSettings> bursts) {
    // The inner burst takes the name too, so the name may be moved away only after this line.
    const auto build = [burst = kit::Burst(name, std::move(bursts), Layers::FOREGROUND)](SceneObject& root) {
        root.SetSortingLayer(Layers::FOREGROUND);
        // This system is given no sprites and no burst. It is here for its DESTROY, which makes
        // the effect clear itself away.
        root.Add<ParticleSystem>(
            ParticleSettings{.duration = INSTANT, .whenDone = ParticleSettings::WhenDone::DESTROY});
        // The offset sits on a child, because the root's own position belongs to whoever places
        // the template.
        Instantiate(burst, &root).position = BREAST;
    };
    return {std::move(name), build};
}

// Fields that are not set here, such as direction and speed, stay those of the feather preset.
ParticleSettings Straw(int count) {
    ParticleSettings straw = Feathers(count);
    straw.sprites = {"particles/straw"};
    straw.lifetime = {0.5f, 0.8f};
    straw.area = {130, 20};
    straw.gravity = 900;
    return straw;
}

}  // namespace

Template NestParticles::Hatch() {
    // Directions are in degrees with 90 straight up, so 20 to 160 throws the pieces up and
    // sideways before gravity pulls them down. They stay opaque for 80% of their life: one that
    // lives 0.8 s fades in its last 0.16 s.
    const ParticleSettings shell{.sprites = {"particles/shell_1", "particles/shell_2", "particles/shell_3"},
                                 .burst = 12,
                                 .duration = INSTANT,
                                 .area = {50, 40},
                                 .lifetime = {0.55f, 0.8f},
                                 .speed = {260, 520},
                                 .direction = {20, 160},
                                 .size = {18, 30},
                                 .rotation = {0, 360},
                                 .spin = {-400, 400},
                                 .gravity = 1500,
                                 .alphaOverLife = {{0.8f, 1}, {1, 0}}};
    return BurstFromHen("HatchParticles", {shell, Ring(220), Sparkle(8)});
}

// Runs a complete BurstFromHen template on its own root, so the picture shares the burst's sorting
// layer and goes when the root is destroyed.
Template NestParticles::Explosion() {
    ParticleSettings feathers = Feathers(26);
    feathers.direction = {0, 360};
    feathers.speed = {300, 900};
    feathers.size = {34, 56};
    feathers.lifetime = {1.1f, 1.9f};
    ParticleSettings smoke = Puff(12);
    smoke.speed = {220, 420};
    smoke.size = {70, 110};

    // The bang is a picture and not a particle, so that it keeps its own colours.
    const auto build = [cloud = BurstFromHen("Cloud", {smoke, feathers, Ring(380)})](SceneObject& root) {
        // Static, so that all explosions share one graph. The picture jumps from 0.5 to 1.1 of its
        // size in 0.14 s and creeps on to 1.2, while it fades from 0.2 s on and is gone at 0.36 s.
        static const auto bang = ClipGraph(Clip()
                                               .Scale(Clip::SELF, {{0, 0.5f}, {0.14f, 1.1f, Ease::OUT}, {0.36f, 1.2f}})
                                               .Alpha(Clip::SELF, {{0.2f, 1}, {0.36f, 0}}));
        // Comes first, so that the picture is the later sibling.
        cloud.build(root);
        kit::Picture(root, {.name = "Bang", .art = "particles/explosion", .at = BREAST})
            .Object()
            .Add<Animator>(bang, Animator::Posing::COSMETIC);
    };
    return {"ExplosionParticles", build};
}

// With a count of 0 and playOnEnable off it throws nothing by itself; the owner of the system has
// to emit the feathers for a tap.
ParticleSettings NestParticles::TapFeathers() {
    ParticleSettings feathers = Feathers(0);
    feathers.area = {100, 40};
    feathers.speed = {300, 460};
    feathers.lifetime = {0.55f, 0.8f};
    feathers.size = {24, 34};
    feathers.playOnEnable = false;
    return feathers;
}

ParticleSettings NestParticles::LayFeathers() {
    ParticleSettings feathers = Feathers(3);
    feathers.area = {110, 16};
    feathers.size = {22, 32};
    feathers.lifetime = {0.6f, 0.9f};
    return feathers;
}

// One letter leaves every 0.9 s and lives 2.2 s, so two or three are in the air at a time.
Template NestParticles::Sleep() {
    return Endless("SleepParticles", {-28, 108},
                   {.sprites = {"particles/sleep_z"},
                    .burst = 1,
                    .duration = 0.9f,
                    .lifetime = 2.2f,
                    .speed = 27,
                    .direction = {105, 125},
                    .size = {32, 40},
                    .rotation = {-5, 20},
                    .sway = 6,
                    .sizeOverLife = Curve::Between(0.35f, 1.1f, Ease::OUT),
                    .alphaOverLife = {{0.7f, 1}, {1, 0}}});
}

Template NestParticles::Steam() {
    const auto jet = [](float direction) {
        return ParticleSettings{.sprites = {"particles/steam"},
                                .rate = 3.5f,
                                .loop = true,
                                .lifetime = {0.45f, 0.6f},
                                .speed = {70, 100},
                                .direction = {direction - 12, direction + 12},
                                .size = {32, 44},
                                .rotation = {-20, 20},
                                .gravity = -90,
                                .drag = 2,
                                .sizeOverLife = PopAndShrink(),
                                .alphaOverLife = {{0.7f, 1}, {1, 0}}};
    };
    // One from each ear, behind her so that her face stays clear.
    const auto build = [right = jet(40), left = jet(140)](SceneObject& root) {
        root.SetAsFirstSibling();
        // The root itself moves to the right ear, so the left one is given relative to it: 58 - 92
        // puts it at -34. The jets mirror each other, at 28 to 52 and 128 to 152 degrees.
        root.Place({58, 124}).Add<ParticleSystem>(right);
        kit::Emitter(root, "LeftEar", left, {-92, 0});
    };
    return {"SteamParticles", build};
}

Template NestParticles::Notes() {
    return Endless("NoteParticles", {10, 128},
                   {.sprites = {"particles/note_1", "particles/note_2"},
                    .colors = {Color::Hex(0xFF9BD0), Color::Hex(0x8FE3FF), GOLD},
                    .rate = 1.6f,
                    .area = {130, 20},
                    .lifetime = {1.2f, 1.6f},
                    .speed = {35, 55},
                    .direction = {70, 110},
                    .size = {28, 38},
                    .rotation = {-15, 15},
                    .sway = 9,
                    .sizeOverLife = PopAndShrink()});
}

// A type that is neither METAL nor GEM gets the diamond shimmer, so a new type would fall there
// too.
Template NestParticles::Shimmer(ChickData::ShimmeringType type) {
    constexpr Vec2 AREA{120, 84};
    using enum ChickData::ShimmeringType;
    return Endless("Shimmer", {-4, 52},
                   type == METAL ? MetalShimmer(AREA) : (type == GEM ? GemShimmer(AREA) : DiamondShimmer(AREA)));
}

ParticleSettings NestParticles::ProfitBoost() {
    return {.sprites = {"particles/coin"},
            .rate = 4,
            .loop = true,
            .area = {170, 50},
            .lifetime = {0.8f, 1.1f},
            .speed = {90, 130},
            .direction = 90,
            .size = {22, 32},
            .rotation = {-25, 25},
            .sizeOverLife = PopAndShrink()};
}

// The sparks start on a ring and fly outwards, which is why no direction is set. At 45 a second
// and 0.25 to 0.45 s of life, some 11 to 20 are visible at once.
ParticleSettings NestParticles::Fuse() {
    return {.sprites = {"particles/spark", "particles/star"},
            .colors = {GOLD, Color::Hex(0xFF9420), Color{}},
            .rate = 45,
            .loop = true,
            .shape = ParticleSettings::Shape::RING,
            .area = {110, 110},
            .lifetime = {0.25f, 0.45f},
            .speed = {120, 300},
            .outwards = true,
            .size = {18, 38},
            .spin = {-300, 300},
            .sizeOverLife = PopAndShrink()};
}

// Unlike the bursts from a hen it has no offset and starts right where it is placed.
Template NestParticles::Purchase() {
    return kit::Burst("NestPurchaseParticles", {Straw(5), Sparkle(8)}, Layers::FOREGROUND_TOP);
}

Template NestLevelUpParticles() {
    ParticleSettings puff = Puff(14);
    puff.area = {130, 40};
    return kit::Burst("NestLevelUpParticles", {puff, Straw(10), Stars(10), Ring(320)}, Layers::FOREGROUND_TOP);
}

}  // namespace henvale
