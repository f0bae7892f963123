/*
 * Builds the prize wheel's dialog and its two ways in, an item in the left column and a row in the
 * shop. Each public builder adds a behaviour to the object it is given, makes the pictures, labels
 * and buttons with the kit, and stores them in the behaviour's fields. The wheel itself comes from
 * AddWheel, which leaves the slices as a prefab and a container instead of building them. The
 * large spin button and the hub of the wheel share one handler.
 */
#include "templates/rewards/WheelTemplates.h"

#include <cmath>

#include "core/data/DesignerTables.h"
#include "platform/animation/AnimationGraphBuilder.h"
#include "platform/animation/Animator.h"
#include "progression/wheel/LeftMenuSpinWheelListItem.h"
#include "progression/wheel/SliceItemBehaviour.h"
#include "progression/wheel/SpinWheelBehaviour.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "progression/wheel/SpinwheelListItemBehaviour.h"
#include "templates/kit/Kit.h"

namespace henvale {

namespace {

constexpr Vec2 STAGE_SIZE{kit::Space::CONTENT_WIDTH, 664};
/// From the middle of the stage.
constexpr Vec2 AXLE{0, 14};

/// Off at full speed, then ever slower, so that the last few slices creep past the pointer.
Curve SpeedCurve() {
    // The curve is (1 - time) to the power 2.8, sampled and joined by straight lines. It starts at
    // 1, has fallen to about 0.14 halfway through, and ends at 0.
    constexpr int STEPS = 48;
    constexpr float POWER = 2.8f;
    std::vector<Curve::Key> keys;
    // The bound is inclusive, so there are 49 keys and the last one lies exactly at time 1 with
    // speed 0. Without it the curve would stop short of standstill.
    for (int step = 0; step <= STEPS; ++step) {
        const float time = static_cast<float>(step) / STEPS;
        keys.push_back({time, std::pow(1 - time, POWER), Ease::LINEAR});
    }
    return Curve(std::move(keys));
}

// Builder for one slice of the wheel, run through the item prefab. Icon and prize text both hang
// on the anchor, 126 and 186 above it, so turning the anchor swings the two round the axle
// together.
void BuildSlice(SceneObject& root) {
    auto& slice = root.Add<SliceItemBehaviour>();
    slice.sliceBg = kit::Picture(root, {.name = "Background", .art = "wheel/disc_plain"});
    slice.sliceBg->fill = Fill::CLOCKWISE;

    SceneObject& anchor = root.AddChild("IconAnchor");
    slice.iconAnchor = anchor;
    slice.icon = kit::Picture(anchor, {.name = "Icon", .size = {84, 84}, .at = {0, 126}});
    slice.titleText =
        kit::Label(anchor, {.name = "Prize", .style = kit::Type::COUNTER.Sized(30), .size = {128, 40}, .at = {0, 186}});
}

void AddLights(SceneObject& axle) {
    constexpr float BULB_PITCH = 22.5f;
    // One loop takes 0.8 seconds. The steps make the picture jump by 22.5 degrees, a sixteenth of
    // a turn, and jump back, with no turning in between.
    const Keys blink{{0, 0}, {0.4f, BULB_PITCH, Ease::STEP}, {0.8f, 0, Ease::STEP}};
    kit::Animate(kit::Picture(axle, {.name = "Lights", .art = "wheel/bulbs_lit"}).Object(),
                 Clip().Loop().Rotation(Clip::SELF, blink));
}

Animator& AddPointer(SceneObject& axle) {
    // The pin is the pivot. The flap's picture sits 16 below it, so rotating the pin swings the
    // flap instead of spinning it on its middle.
    SceneObject& pin = axle.AddChild("Pointer").Place({0, 266});
    kit::Picture(pin, {.name = "Flap", .art = "wheel/pointer", .at = {0, -16}});
    // Static, so the graph is built on the first call and shared by later pointers. A click throws
    // the flap to -24 degrees, and it springs back to 0 within 0.18 seconds, slightly
    // overshooting.
    static const auto graph =
        TriggerGraph("Click", Clip().Rotation(Clip::SELF, {{0, -24}, {0.18f, 0, Ease::OUT_BACK}}));
    return pin.Add<Animator>(graph, Animator::Posing::COSMETIC);
}

void AddWheel(SpinWheelDialog& dialog, SceneObject& body) {
    const kit::ShowcaseParts stage =
        kit::Showcase(body, {.name = "Stage", .tone = kit::Tone::PURPLE, .size = STAGE_SIZE});
    // Only the showcase's object is used here. Its own picture is switched off, and the wheel
    // stands in that place.
    stage.picture.Object().SetActive(false);
    SceneObject& axle = stage.object.AddChild("Axle").Place(AXLE);
    kit::Picture(axle, {.name = "Stand", .art = "wheel/stand", .at = {0, -230}});

    auto& wheel = axle.Add<SpinWheelBehaviour>();
    // Ink shows through the gaps between the slices.
    wheel.wheel = kit::Picture(axle, {.name = "Wheel", .art = "wheel/disc_plain", .color = INK}).Object();
    // The slices' container is a child of the disc, so that whatever turns the disc turns the
    // slices with it.
    wheel.itemContainer = wheel.wheel->AddChild("Slices");
    wheel.itemPrefab = {"Slice", BuildSlice};
    wheel.spinClickSound = Sound("wheelTick");
    wheel.speedCurve = SpeedCurve();

    dialog.spinWheel = wheel;
    dialog.collectRewardOverlay =
        kit::Picture(axle, {.name = "Highlight", .art = "wheel/slice_highlight", .at = {0, 120}}).Object();
    // The veil is added after the wheel and before the rim, lights, pointer and hub, which keeps
    // it over the slices but beneath those parts.
    wheel.disabledOverlay =
        kit::Picture(axle, {.name = "Veil", .art = "wheel/disc_plain", .color = INK.WithAlpha(0.55f)}).Object();
    kit::Picture(axle, {.name = "Rim", .art = "wheel/rim"});
    AddLights(axle);
    wheel.pointer = AddPointer(axle);

    SceneObject& hub = kit::Picture(axle, {.name = "HubButton", .art = "wheel/hub"}).Object();
    // The hub is a second spin button. It is kept in a field of its own, so both buttons have to
    // be updated when spinning is allowed or blocked.
    dialog.spinButton2 = kit::Pressable(hub, Bind(dialog, &SpinWheelDialog::OnRollPressed));
}

}  // namespace

void BuildSpinWheelDialog(SceneObject& root) {
    auto& dialog = root.Add<SpinWheelDialog>();
    dialog.rewardsData = DesignerTables::Get().wheelSlices;
    dialog.tempBackgroundMusic = Music("wheel");
    // Closing the frame goes through OnBackPressed, so the dialog itself decides what a close
    // request does.
    const kit::DialogParts frame = kit::DialogFrame(root, {.title = "Spinwheel",
                                                           .tone = kit::Tone::PURPLE,
                                                           .spacing = kit::Space::GAP,
                                                           .onClose = Bind(dialog, &SpinWheelDialog::OnBackPressed)});
    dialog.closeButton = frame.closeButton->Get<Button>();

    AddWheel(dialog, frame.body);
    dialog.refillTimerLabel = kit::Label(frame.body, {.name = "RefillTimer", .style = kit::Type::BODY});
    const kit::ButtonParts spin =
        kit::VideoButton(frame.body, {.name = "SpinButton",
                                      .label = "SPIN!",
                                      .size = {360, 124},
                                      .onClick = Bind(dialog, &SpinWheelDialog::OnRollPressed)});
    dialog.spinButton = spin.button;
    // The badge hangs on the spin button's object, so it keeps to that button's top right corner.
    // Label and object are stored separately: one carries the number, the other can be hidden as a
    // whole.
    const kit::TagParts badge = kit::Badge(
        spin.object, {.name = "SpinsLeft", .tilt = -8, .size = {80, 42}, .at = {-14, -8}, .anchor = Anchor::TOP_RIGHT});
    dialog.spinsLeftLabel = badge.label;
    dialog.spinsLeftBadge = badge.object;
}

void BuildLeftMenuSpinWheelItem(SceneObject& root) {
    auto& item = root.Add<LeftMenuSpinWheelListItem>();
    const kit::SideItemParts parts =
        kit::SideItem(root, {.icon = "icons/wheel",
                             .tone = kit::Tone::PURPLE,
                             .onClick = Bind(item, &LeftMenuSpinWheelListItem::OnCollectPressed)});
    kit::PopIn(parts.disc.Object());
    kit::Wiggle(parts.icon.Object());
    // Only the disc is hidden. The root stays active, and with it the behaviour that has to show
    // the disc later.
    parts.disc.Object().SetActive(false);
    // The field named icon receives the whole disc, not just the picture on it.
    item.icon = parts.disc.Object();
    item.genericTimer = kit::SideItemTimer(parts);
}

// The row does not know what opens the wheel: the caller passes the handler in, and it is moved
// into the button.
void BuildSpinwheelRow(SceneObject& root, std::function<void()> onPressed) {
    auto& row = root.Add<SpinwheelListItemBehaviour>();
    const kit::ListRowParts card = kit::ListRow(root, {.icon = "icons/wheel",
                                                       .title = "Spinwheel",
                                                       .text = "Every spin wins a prize!",
                                                       .tone = kit::Tone::PURPLE,
                                                       .footerHeight = 32});
    kit::Wiggle(card.tile.icon.Object());
    row.refillTimeLeftLabel = kit::Label(
        card.footer,
        {.name = "RefillTimer", .style = kit::Type::NOTE.Coloured(kit::Palette::EMPHASIS), .align = Anchor::LEFT});
    row.refillTimeLeftLabel->Object().Stretch();

    const kit::ButtonParts open = kit::PriceButton(card.slot, {.name = "SpinWheelButton",
                                                               .label = "Spin!",
                                                               .secondLine = " ",
                                                               .tone = kit::Tone::PURPLE,
                                                               .onClick = std::move(onPressed)});
    open.object.tag = "SpinWheelButton";
    row.openSpinwheelButton = open.face;
    // The button's second line starts as a single space, and its label becomes the row's label for
    // the spins left.
    row.spinsLeftLabel = open.secondLine;
}

}  // namespace henvale
