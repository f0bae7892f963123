/*
 * Builds the two prestige dialogs, one that explains a reset and one that starts it, plain or
 * boosted by a video. Each builder first adds its dialog component, because AddIntroduction binds
 * the close button to it, and then appends its own rows to the body that AddIntroduction returns.
 * The builders fix the wording and the layout; labels for amounts are handed to the dialog
 * component without a value.
 */
#include "progression/rewards/PrestigeInfoDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "templates/kit/Kit.h"
#include "templates/rewards/RewardTemplates.h"

namespace henvale {

namespace {

// Two of these with a gap of 16 make 592 units, the same width as the pair of buttons in the start
// dialog (244 + 16 + 332).
constexpr Vec2 FIGURE_SIZE{288, 140};

/// The frame, the picture and the explanation that both dialogs begin with.
SceneObject& AddIntroduction(DialogBase& dialog) {
    // Closing runs the dialog's own back handler, so the close button and the back action cannot
    // drift apart.
    SceneObject& body = kit::DialogFrame(dialog.Object(), {.title = "Prestige",
                                                           .tone = kit::Tone::PURPLE,
                                                           .spacing = 16,
                                                           .onClose = Bind(dialog, &DialogBase::OnBackPressed)})
                            .body;
    kit::Showcase(body, {.art = "scenes/prestige",
                         .tone = kit::Tone::PURPLE,
                         .size = {kit::Space::CONTENT_WIDTH, 310},
                         .artSize = {392, 280}});
    // The 10% is written into the text, not read from the game's data, so it has to be edited
    // whenever the bonus changes.
    kit::Paragraph(body, "Start a new farm and earn prestige coins.\nEach one adds " +
                             kit::Emphasised("10% to all profits") + ", for good!");
    return body;
}

/// An amount under a caption. Returns the amount's label.
Text& AddFigure(SceneObject& parent, const char* name, const char* caption) {
    // Caption and pill share the 140 units of height: the caption covers 22 to 58 above the middle
    // and the pill -53 to 13, which leaves 9 between them. A larger font or pill needs a taller
    // well.
    SceneObject& well = kit::Box(parent, name, FIGURE_SIZE);
    kit::Backing(well, "ui/well");
    kit::Label(
        well,
        {.name = "Caption", .text = caption, .style = kit::Type::NOTE.Sized(26), .size = {260, 36}, .at = {0, 40}});
    return kit::AmountPill(well, {.size = {252, 66}, .at = {0, -20}}).label;
}

}  // namespace

void BuildPrestigeInfoDialog(SceneObject& root) {
    auto& dialog = root.Add<PrestigeInfoDialog>();
    SceneObject& body = AddIntroduction(dialog);
    // The row takes its height from the wells, so resizing a figure resizes the row with it.
    SceneObject& figures = kit::Row(body, {.spacing = 16, .size = {0, FIGURE_SIZE.y}});
    dialog.currentAmtText = AddFigure(figures, "Held", "You have");
    dialog.gainedAmtText = AddFigure(figures, "Gain", "A reset adds");
    // Only what a reset really keeps: rooms and managers bought with cash go with the farm.
    kit::Paragraph(body, "Gold, hens, nests, rooms, room managers, abilities, tasks and daily quests start over.",
                   {.name = "StartsOver", .style = kit::Type::NOTE});
    // This list and the one above have to agree with what a reset really does; anything moved from
    // one group to the other must be moved in both texts.
    kit::Paragraph(body, "You keep your cash, prestige coins,\nupgrades and egg cookers.",
                   {.name = "Kept", .style = kit::Type::NOTE});

    // Both this button and the next are created, and the dialog keeps their objects so that it can
    // switch either one on or off.
    dialog.resetButton = kit::Button(body, {.name = "ResetButton",
                                            .label = "Start a new farm",
                                            .tone = kit::Tone::PURPLE,
                                            .fontSize = 42,
                                            .size = {440, 120},
                                            .onClick = Bind(dialog, &PrestigeInfoDialog::OnPrestigePressed)})
                             .object;
    // The second line speaks to a player who cannot reset yet. Hide is passed without a dialog to
    // bind, unlike the handler of the reset button.
    dialog.continueButton = kit::Button(body, {.name = "ContinueButton",
                                               .label = "Keep farming",
                                               .secondLine = "Earn more coins to unlock a reset",
                                               .fontSize = 42,
                                               .size = {440, 120},
                                               .sound = "",
                                               .onClick = PrestigeInfoDialog::Hide})
                                .object;
}

// The gain is shown twice, in the figure and on the reset button, so the dialog holds two labels
// for it and has to fill both.
void BuildPrestigeStartDialog(SceneObject& root) {
    auto& dialog = root.Add<PrestigeStartDialog>();
    SceneObject& body = AddIntroduction(dialog);
    // A single figure needs no row and goes straight into the body.
    dialog.gainedAmtText2 = AddFigure(body, "Gain", "A reset adds");

    SceneObject& buttons = kit::Row(body, {.spacing = 16, .size = {0, 120}});
    // No caption is set: the button's own label is what the dialog keeps for the amount.
    dialog.gainedAmtText1 =
        kit::Button(buttons, {.name = "ResetButton",
                              .fontSize = 38,
                              .size = {244, 120},
                              .onClick = Bind(dialog, &PrestigeStartDialog::OnPrestigeStartPressed)})
            .label;
    // The label starts as a single space; the boosted amount is the dialog's to write.
    dialog.boostedAmtText =
        kit::VideoButton(buttons, {.name = "WatchAdButton",
                                   .label = " ",
                                   .fontSize = 38,
                                   .size = {332, 120},
                                   .onClick = Bind(dialog, &PrestigeStartDialog::OnPrestigeBoostPressed)})
            .label;
}

}  // namespace henvale
