/*
 * Builds the special button that the kitchens and laboratories share. There is one pressable
 * button with one pulse, and `AddSpecial` hangs a face for each of the four rooms under that
 * pulse, all hidden at first. `RoomSpecialManager` receives the button's presses and holds a
 * pointer to each special, while the special's own behaviour drives its face, cover and clock.
 * Laboratories also get a template for the test tube, which is built apart from the button.
 */
#include "templates/specials/SpecialTemplates.h"

#include <string>

#include "core/data/AudioLibrary.h"
#include "farm/specials/KitchenSpecialBehaviour.h"
#include "farm/specials/LaboratorySpecialBehaviour.h"
#include "farm/specials/LaboratoryTestTubeBehaviour.h"
#include "farm/specials/RoomSpecialManager.h"
#include "templates/kit/Kit.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/TransformPulse.h"

namespace henvale {

namespace {

// Shared by the cover and the clock, so the two shades lie exactly on each other.
constexpr Vec2 FACE_CENTRE{0, 2};
constexpr Vec2 FACE_SIZE{88, 88};
/// A tube grows by a fixed step each frame, so a small resting scale makes it grow fast.
constexpr float TUBE_SCALE = 0.08f;

// A one-second burst of brew, used by the test tube only. Its sprites and colours are separate
// lists, not pairs.
ParticleSettings Brew() {
    return {.sprites = {"particles/bubble", "particles/smoke", "particles/bubble"},
            .colors = {Color::Hex(0x9CF05A), Color::Hex(0x5CE8C0), Color::Hex(0xD79BFF)},
            .burst = 10,
            .rate = 26,
            .duration = 1,
            .area = {120, 80},
            .lifetime = {0.35f, 0.5f},
            .speed = {60, 200},
            .direction = {50, 130},
            .size = {26, 62},
            .gravity = -260,
            .sway = 8,
            .sizeOverLife = Curve::Between(0.4f, 1.1f, Ease::OUT)};
}

void BuildTestTube(SceneObject& root) {
    root.SetSortingLayer(Layers::FOREGROUND_TOP);
    auto& tube = root.Add<LaboratoryTestTubeBehaviour>();
    tube.speed = 3.5f;
    // The tube keeps single clips, so just the first one of each sound is taken, even if the sound
    // offers several.
    tube.startFlyingSound = FirstClipOf(Sound("tubeFly"));
    tube.explosionSound = FirstClipOf(Sound("tubeExplosion"));

    tube.spriteRenderer = kit::Picture(root, {.name = "Glass", .art = "produce/test_tube"});
    SceneObject& glass = tube.spriteRenderer->Object();
    // Shrinks the glass and enlarges its size by the same factor, so it looks no different at
    // rest: a side of 40 becomes 500, and 500 * 0.08 is 40 again. A growth step of 0.01 then adds
    // an eighth to the tube, where it would add a hundredth at a scale of 1. Change one line
    // without the other and the tube has the wrong size.
    glass.scale = Vec2::All(TUBE_SCALE);
    glass.sizeDelta = glass.sizeDelta / TUBE_SCALE;
    tube.bounce = kit::Bounce(glass, 1.5f, 0.3f);

    // Attached to the root and not to the glass, whose tiny scale would shrink the particles too.
    tube.beakerParticles = kit::Emitter(root, "Brew", Brew()).Object();
    // A child of the brew, so switching `beakerParticles` on or off takes the splash with it.
    kit::Emitter(*tube.beakerParticles, "Splash", kit::Particles::Ring(260));
    tube.beakerParticles->SetActive(false);
}

/// Gives a special a face of its own on the shared button.
template <class Special>
Special& AddSpecial(SceneObject& root, Button& button, TransformPulse& pulse, int roomIndex, const std::string& art) {
    const std::string number = std::to_string(roomIndex);
    // The behaviour lives under the root and its face under the pulse. Hiding the button panel or
    // the face therefore leaves the behaviour's own object active.
    auto& special = root.AddChild("Special" + number).Add<Special>();
    special.roomIndex = roomIndex;
    // Every special gets the same button and pulse, so a change that one of them makes to either
    // is seen by the others.
    special.specialButton = button;
    special.pressableButtonPulse = pulse;
    special.specialReadySprite = Sprite(art);
    // Each art name needs a second sprite with this ending, for example
    // "produce/kitchen_button_waiting".
    special.specialNotReadySprite = Sprite(art + "_waiting");

    special.specialImage = kit::Picture(pulse.Object(), {.name = "Face" + number, .art = art});
    SceneObject& face = special.specialImage->Object();
    // The faces occupy the same place, so they start hidden, and no more than one should be shown
    // at a time.
    face.SetActive(false);
    special.roomSpecialObject = face;

    const auto addShade = [&face](const char* name, float alpha) -> Image& {
        return kit::Picture(
            face,
            {.name = name, .art = "ui/circle", .color = INK.WithAlpha(alpha), .size = FACE_SIZE, .at = FACE_CENTRE});
    };
    // Stored as an object to be switched on and off, whereas the clock below is kept as an image
    // because its fill shows the time left.
    special.nonPressableButtonImage = addShade("Cover", 0.08f).Object();
    special.clockLayer = addShade("Clock", 0.5f);
    special.clockLayer->fill = Fill::ANTICLOCKWISE;
    special.headerPanel =
        kit::Badge(face,
                   {.name = "Level", .tone = kit::Tone::TEAL, .size = {92, 32}, .at = {0, -8}, .anchor = Anchor::TOP})
            .object;
    return special;
}

}  // namespace

void BuildRoomSpecials(SceneObject& root) {
    auto& manager = root.Add<RoomSpecialManager>();
    SceneObject& panel = root.AddChild("RoomSpecialPanel").Stretch();
    manager.roomSpecialPanel = panel;

    SceneObject& buttonObject = panel.AddChild("RoomSpecialButton").Stretch();
    buttonObject.tag = buttonObject.name;
    Button& button = kit::Pressable(buttonObject, Bind(manager, &RoomSpecialManager::SpecialOnClick));
    // The pulse sits on a child, so the faces grow and shrink while the button's press area keeps
    // its size.
    auto& pulse = buttonObject.AddChild("Pulse").Add<TransformPulse>();
    pulse.speed = 5.5f;
    pulse.amount = 0.07f;

    // Captures by reference, which is fine because both helpers are used only within this
    // function. They return pointers into the scene for the manager to keep.
    const auto addKitchen = [&](int roomIndex, OmeletteLevelType level) {
        auto& kitchen = AddSpecial<KitchenSpecialBehaviour>(root, button, pulse, roomIndex, "produce/kitchen_button");
        kitchen.omeletteLevel = level;
        return &kitchen;
    };
    const auto addLaboratory = [&](int roomIndex) {
        auto& laboratory =
            AddSpecial<LaboratorySpecialBehaviour>(root, button, pulse, roomIndex, "produce/laboratory_button");
        laboratory.testTubePrefab = {"TestTube", BuildTestTube};
        return &laboratory;
    };
    // The index also goes into the object names, such as "Special" and "Face" followed by the
    // number, so the four have to differ.
    manager.kitchen = addKitchen(RoomSpecialManager::FIRST_KITCHEN_INDEX, OmeletteLevelType::WHITE);
    manager.kitchen2 = addKitchen(RoomSpecialManager::SECOND_KITCHEN_INDEX, OmeletteLevelType::SILVER);
    manager.laboratory = addLaboratory(RoomSpecialManager::FIRST_LABORATORY_INDEX);
    manager.laboratory2 = addLaboratory(RoomSpecialManager::SECOND_LABORATORY_INDEX);
}

}  // namespace henvale
