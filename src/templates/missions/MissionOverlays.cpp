/*
 * Builds the scene trees of the three mini-games and hands them out as named templates, together
 * with a small helper that puts the mission manager on an object. A builder adds its mission
 * component first, has AddMissionHud dress it, and then stores the sounds, particles and objects
 * that the mission will drive in its fields. Touches run the other way, through handlers bound to
 * that component. The order of the calls counts: the party lights hang from a backdrop that must
 * be there already, and the hunt's tap area goes in before the hens.
 */
#include "templates/missions/MissionTemplates.h"

#include <string>

#include "core/data/AudioLibrary.h"
#include "farm/nest/SlotGrid.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/input/EventTrigger.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "progression/missions/TempMissionOverlayHyperactive.h"
#include "templates/kit/Kit.h"
#include "templates/missions/MissionHud.h"
#include "templates/nest/NestTemplates.h"
#include "ui/audio/AudioController.h"

namespace henvale {

namespace {

using kit::Tone;

/// Where the hunted hens' feet may be: clear of the edges and the score, and above the ground. The ground stays
/// with the middle of a tall screen, so the bottom counts from there.
constexpr Insets SKY_INSETS{80, 430, 80, -380};
// Counts from the middle of the screen. The sky's lower edge lies 380 below the middle, so the
// bush stands another 100 below the lowest hen.
constexpr Vec2 BUSH_AT{0, -480};
/// Larger than a hen, since she is fast.
constexpr Vec2 HEN_TARGET_SIZE{210, 210};
// A container's origin is where a hen's feet are, so her touch target is raised to the middle of
// her body.
constexpr Vec2 HEN_MIDDLE{0, 70};
// Added to the fox's resting place of -50 by the peek clip, which takes him to 125 and back.
constexpr float FOX_RISE = 175;

/// Speed games count the moment that a finger lands, and any number of fingers.
void OnTouchDown(SceneObject& object, kit::Action action) {
    object.Add<TouchArea>();
    object.Add<EventTrigger>().onDown = std::move(action);
}

// Covers the whole root, so a finger that lands on nothing above it ends up here. What should take
// a touch before it has to be added later. The tag repeats the name, so renaming the area changes
// both.
SceneObject& AddTapArea(SceneObject& root, kit::Action action) {
    SceneObject& area = root.AddChild("MissionTapArea").Stretch();
    area.tag = area.name;
    OnTouchDown(area, std::move(action));
    return area;
}

// The lights and the sparks of a super tap share these, so a tone added here shows up in both.
std::vector<Color> PartyColors() {
    std::vector<Color> colors;
    for (const Tone tone : {Tone::GOLD, Tone::PINK, Tone::TEAL, Tone::GREEN})
        colors.push_back(kit::ShadesOf(tone).light);
    return colors;
}

/// Coloured glints over the whole backdrop.
void AddPartyLights(SceneObject& root, float rate) {
    // The settings are changed before they are moved into the emitter; after the move below,
    // `lights` must not be used again.
    ParticleSettings lights = kit::Particles::Twinkles({700, 1100}, rate);
    lights.shape = ParticleSettings::Shape::BOX;
    lights.colors = PartyColors();
    lights.size = {30, 70};
    // The lights hang from the backdrop and not from the root, which keeps them behind the play.
    // The child is dereferenced at once, so AddMissionHud has to come before this function, as it
    // does in both callers.
    kit::Emitter(*root.FindChild("MissionBackdrop"), "Lights", std::move(lights));
}

void BuildHyperactive(SceneObject& root) {
    auto& mission = root.Add<TempMissionOverlayHyperactive>();
    AddMissionHud(mission, {.backdrop = "backgrounds/mission_hyperactive",
                            .scoreType = "Taps",
                            .hint = "Tap anywhere, with every finger!"});
    AddPartyLights(root, 14);
    AddTapArea(root, Bind(mission, &TempMissionOverlayHyperactive::OnScreenTapped));

    ParticleSettings sparks = kit::Particles::Sparkle(8);
    sparks.colors = PartyColors();
    sparks.size = {34, 60};
    // One template plays both effects together, the coloured sparks and the ring around them.
    mission.superTapParticle = kit::Burst("SuperTap", {sparks, kit::Particles::Ring(220)});
}

void BuildChickensGoBoom(SceneObject& root) {
    auto& mission = root.Add<TempMissionOverlayChickensGoBoom>();
    AddMissionHud(mission,
                  {.backdrop = "backgrounds/mission_boom", .scoreType = "Booms", .hint = "Hold a hen, then let go!"});
    AddPartyLights(root, 6);
    mission.missionMusic = Music("missionGoBoom");

    SceneObject& grid = root.AddChild("GoBoomGrid");
    // The hens that are held here belong in front of the HUD's backdrop, so the grid gets its own
    // sorting layer.
    grid.SetSortingLayer(Layers::FOREGROUND_TOP);
    mission.goBoomSlotGrid = BuildSlotGrid(grid, 0);
}

// The den clips the fox, and the bush stands beside the den and not inside it, so it is never
// clipped. The bush is added after the den so that it covers the edge where the fox is cut off.
// The animator sits on the den, because the clip finds "Fox" by name below it.
Animator& AddFox(SceneObject& root) {
    SceneObject& hideout = root.AddChild("Hideout").Place(BUSH_AT);
    hideout.SetSortingLayer(Layers::FOREGROUND_TOP);
    // Whatever of the fox is lower than the middle of the bush is cut off.
    SceneObject& den = hideout.AddChild("Den").Pin(Anchor::BOTTOM, {0, -20}, {300, 300});
    den.clipsChildren = true;
    kit::Picture(den, {.name = "Fox", .art = "cast/fox", .size = {170, 180}, .at = {0, -50}, .anchor = Anchor::BOTTOM});
    kit::Picture(hideout, {.name = "Bush", .art = "scenes/hunt_bush"});
    // He is up by 0.2 seconds, a little too far at first because of OUT_BACK, shakes by 6 degrees
    // either way until 0.7, and is gone at 0.9. The shaking begins and ends at 0 degrees, so he
    // goes down upright.
    const Clip peek = Clip()
                          .Y("Fox", {{0, 0}, {0.2f, FOX_RISE, Ease::OUT_BACK}, {0.7f, FOX_RISE}, {0.9f, 0, Ease::IN}})
                          .Rotation("Fox", {{0.2f, 0}, {0.3f, 6}, {0.4f, -6}, {0.5f, 6}, {0.6f, -6}, {0.7f, 0}});
    return den.Add<Animator>(TriggerGraph(TempMissionOverlayDuckHunt::FOX_TRIGGER, peek), Animator::Posing::COSMETIC);
}

// A ring particle with its picture and its course replaced. The crosshair closes in from 1.4 times
// its size during the first 30% of its life, stays fully visible until 60%, and then fades out.
Template Shot() {
    ParticleSettings crosshair = kit::Particles::Ring(150);
    crosshair.sprites = {"cast/crosshair"};
    crosshair.sizeOverLife = {{0, 1.4f}, {0.3f, 1, Ease::OUT}};
    crosshair.alphaOverLife = {{0.6f, 1}, {1, 0}};
    return kit::Burst("Shot", {crosshair});
}

void BuildChickHunt(SceneObject& root) {
    auto& mission = root.Add<TempMissionOverlayDuckHunt>();
    AddMissionHud(mission,
                  {.backdrop = "backgrounds/mission_hunt", .scoreType = "Hits", .hint = "Tap the flying hens!"});
    mission.missionMusic = Music("missionChickHunt");
    mission.chickenTemplate = ChickenTemplate();
    // The shot keeps a single clip, while the fox's laugh below is kept as a whole sound.
    mission.shootSound = FirstClipOf(Sound("shoot"));
    mission.shotParticles = Shot();
    mission.duckHuntAnim = AddFox(root);
    mission.foxSound = Sound("foxLaugh");

    // Added before the sky, so that the hens' targets lie above it and a hit is not taken for a
    // miss as well.
    AddTapArea(root, Bind(mission, &TempMissionOverlayDuckHunt::OnMissedPressed));
    SceneObject& sky = root.AddChild("Sky").Stretch(Anchor::LEFT, Anchor::TOP_RIGHT, SKY_INSETS);
    // There is a container for the largest group that a mission can ask for, and all start
    // inactive. The index bound to a target is also its container's place in `chickContainers`, so
    // the two must be filled in the same order.
    for (int i = 0; i < FieldMissionOverlay::MAX_GROUP_SIZE; ++i) {
        const std::string number = std::to_string(i);
        SceneObject& container = sky.AddChild("ChickContainer" + number);
        OnTouchDown(container.AddChild("FlyingHen" + number).Place(HEN_MIDDLE, HEN_TARGET_SIZE),
                    Bind(mission, &TempMissionOverlayDuckHunt::OnChickenPressed, i));
        container.SetActive(false);
        mission.chickContainers.emplace_back(container);
    }
}

}  // namespace

void AddMissionManager(SceneObject& root) {
    root.Add<MissionManager>();
}

std::vector<Template> MissionOverlayTemplates() {
    return {{"HyperactiveMissionOverlay", BuildHyperactive},
            {"ChickHuntMissionOverlay", BuildChickHunt},
            {"ChickensGoBoomMissionOverlay", BuildChickensGoBoom}};
}

}  // namespace henvale
