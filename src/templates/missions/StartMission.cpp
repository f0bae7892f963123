/*
 * Builds the dialog that presents a mission before it starts. The public builder makes the frame,
 * and the helpers fill its body from top to bottom with the poster, the level picker, the offers
 * of more time and the start button. Nothing here decides what is shown: texts, icon and prices
 * are left open, and the widgets are stored in the fields of StartMissionDialog, which fills them
 * in. Clicks come back through handlers bound to that same component.
 */
#include "templates/missions/MissionTemplates.h"

#include "core/data/AudioLibrary.h"
#include "progression/missions/StartMissionDialog.h"
#include "templates/kit/Kit.h"
#include "templates/missions/MissionHud.h"
#include "ui/hud/LoadBar.h"

namespace henvale {

namespace {

using kit::Tone;

// Built from back to front: the coloured panel, the rays, the frame and the icon. The panel and
// the icon are handed to the dialog, since they differ from mission to mission.
void AddPoster(StartMissionDialog& dialog, SceneObject& body) {
    SceneObject& poster = kit::Box(body, "Poster", {kit::Space::CONTENT_WIDTH, 300});
    dialog.missionColoredPanel = kit::Backing(poster, "ui/rounded");
    SceneObject& window = poster.AddChild("Window").Stretch(Insets::All(8));
    // The rays are far larger than the 300-high poster, so without clipping they would spill over
    // the rest of the dialog.
    window.clipsChildren = true;
    kit::Rays(window, 760, kit::Palette::WHITE.WithAlpha(0.45f));
    // Added after the window, so that the frame covers the cut edges of the rays.
    kit::Backing(poster.AddChild("Frame").Stretch(), "ui/window_frame");
    dialog.missionIcon = kit::Picture(poster, {.name = "MissionIcon", .size = {364, 260}});
    dialog.missionIcon->Object().rotation = 3;
    kit::Bob(dialog.missionIcon->Object(), 6);
}

// Three labels stand in a column between two arrows. The widest is 400, so it reaches 200 from the
// middle, and an arrow 80 wide at 244 begins at 204. Wider labels would run under the arrows.
void AddLevelPicker(StartMissionDialog& dialog, SceneObject& body) {
    SceneObject& picker = kit::Box(body, "LevelPicker", {kit::Space::CONTENT_WIDTH, 140});
    kit::Backing(picker, "ui/well");
    dialog.levelLabel =
        kit::Label(picker, {.name = "Level", .style = kit::Type::HEADING.Sized(40), .size = {360, 52}, .at = {0, 36}});
    dialog.goalLabel = kit::Label(picker, {.name = "MissionGoal",
                                           .style = kit::Type::BODY.Coloured(kit::Palette::EMPHASIS),
                                           .size = {360, 38},
                                           .at = {0, -6}});
    dialog.prizeLabel =
        kit::Label(picker, {.name = "Prize", .style = kit::Type::NOTE.Sized(25), .size = {400, 36}, .at = {0, -44}});

    // Returns the button's whole object and not its button part, so the dialog can treat an arrow
    // as one thing, backing and icon included. The handler comes in as a member pointer and is
    // bound to this dialog here.
    const auto addArrow = [&](const char* name, const char* art, float x, void (StartMissionDialog::*onClick)()) {
        return &kit::IconButton(picker, {.name = name,
                                         .icon = art,
                                         .tone = Tone::ORANGE,
                                         .size = {80, 86},
                                         .at = {x, -2},
                                         .onClick = Bind(dialog, onClick)})
                    .object;
    };
    dialog.previousLevelButton =
        addArrow("PreviousLevelButton", "ui/arrow_left", -244, &StartMissionDialog::PreviousLevelOnClick);
    dialog.nextLevelButton = addArrow("NextLevelButton", "ui/arrow_right", 244, &StartMissionDialog::NextLevelOnClick);
}

// Fills the time bar and, below it, the offer to lengthen it. The "doubled" in the names of
// fields, handlers and sounds means the same offer that the player reads as 3X.
void AddExtension(StartMissionDialog& dialog, SceneObject& body) {
    // The bar sits 24 to the right of the middle, which leaves room for the clock that MakeTimeBar
    // puts at its left end.
    const kit::ProgressBarParts bar =
        kit::ProgressBar(kit::Box(body, "Time", {kit::Space::CONTENT_WIDTH, 68}),
                         {.name = "DurationBar", .tone = Tone::GOLD, .size = {536, 46}, .at = {24, 0}});
    dialog.durationBar = MakeTimeBar(bar);
    dialog.durationLabel = bar.label;
    dialog.doubledMissionSound = Sound("doubledMission");
    dialog.doubledMissionParticles =
        kit::Burst("TimeExtended", {kit::Particles::Stars(16), kit::Particles::Sparkle(20)});

    kit::Label(body, {.name = "Terms", .text = "Three times the time, for twice the goal:", .style = kit::Type::NOTE});
    // Both offers and the notice that replaces them are children of the same row. The dialog holds
    // all three and has to choose which of them are shown.
    SceneObject& offers = kit::Row(body, {.name = "Offers"});
    dialog.adButton = kit::VideoButton(offers, {.name = "WatchAdButton",
                                                .label = "3X TIME",
                                                .onClick = Bind(dialog, &StartMissionDialog::OnWatchAdPressed)})
                          .button;
    // The first line is left without a text, because the dialog writes the price there through
    // `greenPriceLabel`; the second line is fixed.
    const kit::ButtonParts buy =
        kit::Button(offers, {.name = "BuyTimeButton",
                             .secondLine = "Buy 3X time",
                             .tone = Tone::TEAL,
                             .onClick = Bind(dialog, &StartMissionDialog::OnPurchaseDoublePressed)});
    dialog.buyButton = buy.button;
    kit::Refusing(buy.button);
    dialog.greenPriceLabel = buy.label;
    dialog.extendedNotice =
        kit::Badge(offers, {.name = "Extended", .text = "TIME EXTENDED!", .tone = Tone::PURPLE, .size = {400, 68}})
            .object;
    kit::PopIn(*dialog.extendedNotice);
}

}  // namespace

// The body stacks its children in the order in which they are added, so the order of these calls
// is the layout from top to bottom.
void BuildStartMissionDialog(SceneObject& root) {
    auto& dialog = root.Add<StartMissionDialog>();
    // `Hide` is passed as it is, since it is static and needs no dialog, unlike the handlers that
    // go through Bind.
    const kit::DialogParts frame =
        kit::DialogFrame(root, {.tone = Tone::BLUE, .spacing = kit::Space::GAP, .onClose = StartMissionDialog::Hide});
    dialog.missionTitle = frame.title;

    AddPoster(dialog, frame.body);
    dialog.missionDescription = kit::Paragraph(frame.body, "", {.name = "Description"});
    AddLevelPicker(dialog, frame.body);
    AddExtension(dialog, frame.body);
    dialog.startButton = kit::Button(frame.body, {.name = "StartButton",
                                                  .label = "START",
                                                  .size = {572, 116},
                                                  .onClick = Bind(dialog, &StartMissionDialog::OnStartPressed)})
                             .button;
}

}  // namespace henvale
