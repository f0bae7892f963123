/*
 * Builds the button through which a room's manager is seen or hired, and the dialog that belongs
 * to it. Both builders add a behaviour to the given object, create the widgets under it and store
 * them in the behaviour's fields, which is how the behaviour later changes pictures, texts and
 * visibility. The dialog has two layers: the hiring page, stacked in the body in the order of the
 * calls, and a celebration panel that covers it and stays hidden until a manager is hired.
 */
#include "templates/specials/SpecialTemplates.h"

#include "core/data/AudioLibrary.h"
#include "core/data/ItemDatabase.h"
#include "farm/managers/RoomManagerDialog.h"
#include "farm/managers/RoomManagerSlotBehaviour.h"
#include "templates/kit/Kit.h"
#include "ui/hud/NotificationsMarkerBehaviour.h"

namespace henvale {

// The root needs its size before this call, since the tile takes its width from
// `root.sizeDelta.x`.
void BuildRoomManagerButton(SceneObject& root) {
    auto& slot = root.Add<RoomManagerSlotBehaviour>();
    slot.emptySlotIcon = Sprite("cast/manager_vacant");
    kit::Pressable(root, Bind(slot, &RoomManagerSlotBehaviour::PlayViewSlotOnClick));

    const kit::TileParts tile = kit::Tile(root, {.tone = kit::Tone::TEAL, .size = root.sizeDelta.x});
    // Gives the portrait a size of its own, which does not follow the tile: a root of another
    // width needs a new value here.
    tile.icon.Object().Place({0, 2}, {82, 82});
    slot.managerIcon = tile.icon;
    // Kept as an object and not as a label, so the behaviour can show or hide the whole badge,
    // text included.
    slot.slotEmptyText = kit::Badge(root, {.name = "Vacancy",
                                           .text = "HIRE",
                                           .tone = kit::Tone::ORANGE,
                                           .size = {76, 32},
                                           .at = {0, 6},
                                           .anchor = Anchor::BOTTOM})
                             .object;

    slot.notificationMarker = kit::Marker(root, {.at = {4, -18}, .anchor = Anchor::TOP_LEFT}).object;
    slot.notificationMarker->Add<NotificationsMarkerBehaviour>().appearSound = Sound("markerAppear");
    // Hidden only after its behaviour and sound are in place, so the marker is complete whenever
    // it is first switched on.
    slot.notificationMarker->SetActive(false);
}

namespace {

/// The new manager takes a bow over the whole dialog: a large portrait, the line that names the manager and how to go
/// on, kept together in the middle of the dialog.
void AddHiredPanel(RoomManagerDialog& dialog, SceneObject& body) {
    // The body stacks its children in a column. Taking the panel out of that layout lets it
    // stretch over the page instead of being queued below the hire button.
    SceneObject& panel = kit::Unmanaged(body.AddChild("HiredPanel").Stretch());
    kit::Backing(panel, "ui/rounded", kit::Palette::CREAM);
    // The panel itself is the button, so a tap anywhere on it ends the celebration, and the page
    // underneath gets no presses meanwhile.
    kit::Pressable(panel, Bind(dialog, &RoomManagerDialog::EndCelebration), nullptr, "");
    // Only this inner object pops in. The cream backing is at full size at once, so the hiring
    // page does not show around the growing content.
    SceneObject& content = panel.AddChild("Content").Stretch();
    kit::PopIn(content);
    SceneObject& column = kit::Column(content, {.name = "Bow", .spacing = kit::Space::GAP});
    const kit::ShowcaseParts portrait = kit::Showcase(
        column, {.tone = kit::Tone::GOLD, .size = {kit::Space::CONTENT_WIDTH, 500}, .artSize = {360, 360}});
    dialog.hiredManagerIcon = portrait.picture;
    kit::Badge(portrait.object, {.name = "Hired",
                                 .text = "HIRED!",
                                 .tone = kit::Tone::GREEN,
                                 .tilt = 8,
                                 .size = {190, 60},
                                 .at = {118, -56},
                                 .anchor = Anchor::TOP_LEFT});
    kit::Emitter(portrait.object, "Confetti", kit::Particles::Confetti(), {}, Anchor::TOP);
    dialog.hiredManagerText = kit::Label(
        column, {.name = "HiredName", .style = kit::Type::HEADING.Sized(38), .size = {kit::Space::CONTENT_WIDTH, 60}});
    kit::Label(column, {.name = "CarryOn", .text = "Tap to carry on", .style = kit::Type::NOTE});
    // Panel and sound are handed over together, as the dialog needs both when a manager has been
    // hired.
    dialog.hiredPanel = panel;
    dialog.hiredSound = Sound("milestoneReached");
    // Switched off last, with its content complete. The dialog only has to activate it to start
    // the celebration.
    panel.SetActive(false);
}

}  // namespace

// Each widget added to the body takes the next place from the top, so moving a call here moves the
// widget on the page.
void BuildRoomManagerDialog(SceneObject& root) {
    auto& dialog = root.Add<RoomManagerDialog>();
    SceneObject& body =
        kit::DialogFrame(root,
                         {.title = "Room Manager", .spacing = kit::Space::GAP, .onClose = RoomManagerDialog::Hide})
            .body;
    kit::Paragraph(body, "A manager taps this room's hens and keeps them awake, even while you are in another room.",
                   {.style = kit::Type::NOTE});

    const kit::ShowcaseParts portrait =
        kit::Showcase(body, {.tone = kit::Tone::TEAL, .size = {kit::Space::CONTENT_WIDTH, 290}, .artSize = {230, 230}});
    dialog.currentManagerIcon = portrait.picture;
    // Sits in the corner like the "HIRED!" badge of the celebration: 108 less half of 170 leaves
    // 23 from the left, just as 118 less half of 190 does, and both are 26 from the top before the
    // tilt. Adjust the offset when the size changes.
    dialog.managerForHirePanel = kit::Badge(portrait.object, {.name = "ForHire",
                                                              .text = "FOR HIRE",
                                                              .tilt = 10,
                                                              .size = {170, 52},
                                                              .at = {108, -52},
                                                              .anchor = Anchor::TOP_LEFT})
                                     .object;
    kit::Throb(*dialog.managerForHirePanel);
    // One star for each room manager in the database, counted while building. The item data must
    // be loaded by then, and managers added later would get no star.
    dialog.starView =
        kit::StarRow(body, {.count = Count(ItemDatabase::Get().roomManagers), .starSize = 56, .spacing = 4});

    // The hand is measured from the left edge and the text from the centre. In the width of 440
    // the hand covers 22 to 110 and the text 137 to 427, so a wider text soon runs into the hand.
    SceneObject& facts = kit::Box(body, "Facts", {440, 112});
    kit::Backing(facts, "ui/well");
    kit::Picture(facts, {.name = "Hand", .art = "cast/hand", .size = {88, 88}, .at = {66, 0}, .anchor = Anchor::LEFT});
    dialog.managerDescription = kit::Label(facts, {.name = "Description",
                                                   .style = kit::Type::BODY.Sized(32),
                                                   .align = Anchor::LEFT,
                                                   .size = {290, 96},
                                                   .at = {62, 0}});

    kit::Divider(body);
    dialog.hireManagerText = kit::Label(body, {.name = "ManagerName", .style = kit::Type::HEADING.Sized(38)});
    const kit::ButtonParts hire =
        kit::Button(body, {.name = "HireButton", .onClick = Bind(dialog, &RoomManagerDialog::HireManagerOnClick)});
    dialog.hireButton = hire.button;
    // Gives the button its reaction to a press while it is disabled, in addition to the hire
    // action bound above.
    kit::Refusing(hire.button);
    dialog.hireButtonLabel = hire.label;
    // Comes last so that the panel lies over everything that was built before it.
    AddHiredPanel(dialog, body);
}

}  // namespace henvale
