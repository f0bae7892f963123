/*
 * Builds seven of the menu's dialogs, all by the same steps: add the dialog's component to the
 * root, make a titled frame, then fill the frame's body from top to bottom. Shared helpers make
 * the recurring pieces, such as bobbing illustrations, setting cards, statistic lines and the
 * result pages of the rating dialog. Where a component must change something later, the switch,
 * text or container is stored in one of its fields during the build. Presses travel the other way,
 * through handlers bound to the component, which is why it is added before the body is filled.
 */
#include "templates/menu/MenuTemplates.h"

#include "platform/device/BuildSettings.h"
#include "templates/kit/Kit.h"
#include "ui/dialogs/ContactDialog.h"
#include "ui/dialogs/DisabledDialog.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/RateAppDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/StatsDialog.h"

namespace henvale {

using namespace kit;

namespace {

constexpr Vec2 WIDE_BUTTON_SIZE{420, BUTTON_SIZE.y};

// The box takes the sprite's own size and is what the body lays out, while the picture inside it
// does the bobbing. Animating the box instead would set the movement against the layout.
void Illustrate(SceneObject& body, const char* art) {
    const Sprite scene(art);
    Bob(Picture(Box(body, "Illustration", scene.Size()), {.art = art}).Object(), 5, 2.8f);
}

/// An icon and a caption at the left of a line that is `height` tall.
Text& CaptionedLine(SceneObject& line, const char* icon, const char* caption, float height) {
    // Positions are those of each piece's centre, measured from the left edge, and grow with the
    // height. At a height of 108 the icon is 75.6 wide and centred at 53.8, so it spans 16 to
    // 91.6. The caption's box then starts at 30 + 75.6 = 105.6, a gap of 14, and half its width is
    // added to reach its centre.
    constexpr float CAPTION_WIDTH = 340;
    line.sizeDelta = {Space::CONTENT_WIDTH, height};
    Picture(line, {.name = "Icon",
                   .art = icon,
                   .size = Vec2::All(height * 0.7f),
                   .at = {16 + height * 0.35f, 2},
                   .anchor = Anchor::LEFT});
    return Label(line, {.name = "Caption",
                        .text = caption,
                        .align = Anchor::LEFT,
                        .size = {CAPTION_WIDTH, 44},
                        .at = {30 + height * 0.7f + CAPTION_WIDTH / 2, 2},
                        .anchor = Anchor::LEFT});
}

// What a caller may need of a new setting: the card, to put a control on, and the caption, to
// restyle or keep. Both are references to objects in the scene, which this struct doesn't own.
struct SettingParts {
    SceneObject& card;
    Text& caption;
};

SettingParts Setting(SceneObject& body, const char* icon, const char* caption) {
    SceneObject& card = body.AddChild("Setting");
    Backing(card, "ui/card");
    Text& label = CaptionedLine(card, icon, caption, 108);
    label.fontSize = Type::HEADING.size;
    return {card, label};
}

// The centre of the control, 78 in from the card's right edge. The "Next" button, 116 wide, is
// thus left with a margin of 78 - 58 = 20; a wider control here eats into that margin.
constexpr Vec2 SETTING_CONTROL_AT{-78, 2};

/// Silent, since the dialog plays the sound.
Toggle& SettingSwitch(SceneObject& body, const char* name, const char* icon, const char* caption,
                      std::function<void(bool)> onChanged) {
    return Switch(Setting(body, icon, caption).card, {.name = name,
                                                      .at = SETTING_CONTROL_AT,
                                                      .anchor = Anchor::RIGHT,
                                                      .sound = "",
                                                      .onChanged = std::move(onChanged)});
}

Text& Statistic(SceneObject& table, const char* name, const char* icon, const char* caption) {
    // Counted before the new line is added, so in an empty table the first statistic sees 0 and
    // gets a stripe, the second sees 1 and gets none. Any other child in the table would shift the
    // pattern.
    const bool striped = table.ChildCount() % 2 == 0;
    SceneObject& line = table.AddChild("Statistic");
    if (striped) Backing(line, "ui/rounded", Color::Hex(0xE9C98E, 0.45f));
    CaptionedLine(line, icon, caption, 72);
    return Label(line, {.name = name,
                        .style = Type::HEADING.Sized(32),
                        .align = Anchor::RIGHT,
                        .size = {240, 44},
                        .at = {-140, 2},
                        .anchor = Anchor::RIGHT});
}

void AddRatingContent(SceneObject& body, RateAppDialog& dialog) {
    SceneObject& content = Column(body, {.name = "MainContent", .spacing = Space::WIDE_GAP});
    Illustrate(content, "scenes/rate");
    Paragraph(content, "How do you like your farm so far?", {.style = Type::HEADING});
    dialog.starView = StarRow(content, {.count = RateAppDialog::STAR_COUNT, .starSize = 96, .spacing = 8});
    // Sibling indices start at 0, so the first star reports a rating of 1 and the fifth, if there
    // is one, reports 5. The number is fixed when the handler is bound; moving stars about
    // afterwards wouldn't change it. This also relies on the row having no children but its stars.
    for (SceneObject* star : dialog.starView->Object().Children()) {
        Pressable(*star, Bind(dialog, &RateAppDialog::OnStarRatingPressed, star->SiblingIndex() + 1), nullptr, "");
    }
    dialog.submitButton = kit::Button(content, {.name = "SubmitButton",
                                                .label = "Submit",
                                                .size = WIDE_BUTTON_SIZE,
                                                .onClick = Bind(dialog, &RateAppDialog::OnSubmitPressed)})
                              .button;
    dialog.mainContent = content;
}

// Makes a page shown after a rating, with a picture, a text and one button. The options are a copy
// whose size is replaced, so a size set by the caller has no effect.
SceneObject& RatingResult(SceneObject& body, const char* name, const char* art, std::string_view text,
                          ButtonOptions button) {
    SceneObject& content = Column(body, {.name = name, .spacing = Space::WIDE_GAP});
    Illustrate(content, art);
    Paragraph(content, text);
    button.size = WIDE_BUTTON_SIZE;
    kit::Button(content, button);
    return content;
}

}  // namespace

void BuildSettingsDialog(SceneObject& root) {
    auto& dialog = root.Add<SettingsDialog>();
    SceneObject& body =
        DialogFrame(root, {.title = "Settings", .spacing = Space::GAP, .onClose = SettingsDialog::Hide}).body;
    dialog.toggleSound = Sound("toggle");
    dialog.sfxToggle = SettingSwitch(body, "SoundSwitch", "icons/sound", "Sounds",
                                     Bind(dialog, &SettingsDialog::OnToggleSoundsPressed));
    dialog.musicToggle =
        SettingSwitch(body, "MusicSwitch", "icons/music", "Music", Bind(dialog, &SettingsDialog::OnToggleMusicPressed));

    // This card has a button in place of a switch, and its caption is handed to the dialog as
    // `musicTitle`, so "Music" is just the text it starts with. The font goes down from 34 to 28,
    // which leaves more room for a longer title.
    const SettingParts track = Setting(body, "icons/next_track", "Music");
    track.caption.fontSize = Type::BODY.size;
    dialog.musicTitle = track.caption;
    kit::Button(track.card, {.name = "NextTrackButton",
                             .label = "Next",
                             .tone = Tone::ORANGE,
                             .size = {116, 76},
                             .at = SETTING_CONTROL_AT,
                             .anchor = Anchor::RIGHT,
                             .onClick = Bind(dialog, &SettingsDialog::OnNextMusicTrackPressed)});

    // A switch reports its new state, but this handler takes no argument, so the lambda drops the
    // value. The handler learns that the switch was toggled and not which way, unlike those for
    // sounds and music.
    dialog.fpsToggle =
        SettingSwitch(body, "FrameRateSwitch", "icons/frame_rate", "Smooth (60 FPS)",
                      [toggled = Bind(dialog, &SettingsDialog::OnToggleFPSPressed)](bool) { toggled(); });
    kit::Button(body, {.name = "PrivacyButton",
                       .label = "Privacy policy",
                       .icon = "icons/privacy",
                       .tone = Tone::TEAL,
                       .fontSize = 34,
                       .size = {380, 96},
                       .onClick = Bind(dialog, &SettingsDialog::OnPrivacyPolicyPressed)});
}

void BuildStatsDialog(SceneObject& root) {
    auto& dialog = root.Add<StatsDialog>();
    // With no spacing the lines touch, so the stripes read as one continuous table. The frame's
    // body itself serves as the table.
    SceneObject& table = DialogFrame(root, {.title = "Statistics", .spacing = 0, .onClose = StatsDialog::Hide}).body;
    dialog.timePlayed = Statistic(table, "TimePlayed", "icons/clock", "Time played");
    dialog.coinEarned = Statistic(table, "CoinsEarned", "icons/task_gold", "Coins earned");
    dialog.coinSpent = Statistic(table, "CoinsSpent", "icons/task_buy_chicken", "Coins spent");
    dialog.greenEarned = Statistic(table, "CashEarned", "products/cash_2", "Cash earned");
    dialog.greenSpent = Statistic(table, "CashSpent", "icons/tab_shop", "Cash spent");
    dialog.prestigesCount = Statistic(table, "Prestiges", "icons/prestige", "Prestige resets");
    dialog.eggsCount = Statistic(table, "EggsSold", "icons/task_egg_sales", "Eggs sold");
    dialog.roastsCount = Statistic(table, "RoastsSold", "icons/task_roasts", "Roasts sold");
    dialog.missionsCount = Statistic(table, "Missions", "icons/task_special_mission", "Missions completed");
}

void BuildContactDialog(SceneObject& root) {
    auto& dialog = root.Add<ContactDialog>();
    // The button's handler is bound without arguments, so the component has to hold the address
    // itself before a press can come.
    dialog.contactFormURL = BuildSettings::CONTACT_FORM_URL;
    SceneObject& body = DialogFrame(root, {.title = "Contact", .onClose = ContactDialog::Hide}).body;
    Illustrate(body, "scenes/contact");
    Paragraph(body, "Found a bug, or hatched an idea?\nWrite to us. The form opens in your browser.");
    kit::Button(body, {.name = "ContactFormButton",
                       .label = "Write to us",
                       .icon = "icons/contact",
                       .size = WIDE_BUTTON_SIZE,
                       .onClick = Bind(dialog, &ContactDialog::OnGoToContactFormPressed)});
}

void BuildRateAppDialog(SceneObject& root) {
    auto& dialog = root.Add<RateAppDialog>();
    SceneObject& body =
        DialogFrame(root, {.title = "Having fun?", .tone = Tone::ORANGE, .onClose = RateAppDialog::Hide}).body;
    dialog.starPressedSound = Sound("starPressed");
    // The question and both result pages go into the same body, and none is hidden here. The
    // dialog holds all three through `mainContent`, `ratedLowContent` and `ratedHighContent`, and
    // has to decide which of them is showing.
    AddRatingContent(body, dialog);
    dialog.ratedLowContent =
        RatingResult(body, "RatedLowContent", "scenes/contact",
                     "Sorry to have ruffled your feathers.\nWill you tell us what we could do better?",
                     {.name = "FeedbackButton",
                      .label = "Send feedback",
                      .onClick = Bind(dialog, &RateAppDialog::OnSendFeedbackPressed)});
    dialog.ratedHighContent = RatingResult(body, "RatedHighContent", "scenes/rate",
                                           "The hens are blushing!\nWould you say so in the store as well?",
                                           {.name = "StorePageButton",
                                            .label = "Rate the game",
                                            .onClick = Bind(dialog, &RateAppDialog::OnGoToStorePagePressed)});

    constexpr Vec2 EXCUSE_SIZE{204, Space::TOUCH};
    // The excuses are a sibling of the three contents, so hiding any one of those leaves this row
    // in place. Only "Never" is kept in a field, which lets the dialog treat it apart from
    // "Later".
    SceneObject& excuses = Row(body, {.size = {Space::CONTENT_WIDTH, EXCUSE_SIZE.y}});
    dialog.neverButton = kit::Button(excuses, {.name = "NeverButton",
                                               .label = "Never",
                                               .tone = Tone::CREAM,
                                               .size = EXCUSE_SIZE,
                                               .onClick = Bind(dialog, &RateAppDialog::OnNeverPressed)})
                             .object;
    kit::Button(excuses, {.name = "LaterButton",
                          .label = "Later",
                          .tone = Tone::CREAM,
                          .size = EXCUSE_SIZE,
                          .onClick = Bind(dialog, &RateAppDialog::OnLaterPressed)});
}

void BuildExitGameDialog(SceneObject& root) {
    auto& dialog = root.Add<ExitGameDialog>();
    SceneObject& body = DialogFrame(root, {.title = "Leaving already?", .onClose = ExitGameDialog::Hide}).body;
    Illustrate(body, "scenes/exit");
    // The label starts with the ordinary warning, and the dialog gets a reference to it. The
    // mission's warning is stored just as a string, ready to replace that text; it isn't shown by
    // anything here.
    dialog.message = Paragraph(body, "Your hens keep laying until they doze off.");
    dialog.missionMessage = "Leaving now ends this mission's run, and it wins nothing.";
    SceneObject& buttons = Row(body);
    kit::Button(buttons, {.name = "ExitButton",
                          .label = "Exit",
                          .tone = Tone::RED,
                          .onClick = Bind(dialog, &ExitGameDialog::OnExitGamePressed)});
    // Staying does the same as closing the frame: both call `Hide`.
    kit::Button(buttons, {.name = "StayButton", .label = "Stay", .onClick = ExitGameDialog::Hide});
}

void BuildErrorDialog(SceneObject& root) {
    auto& dialog = root.Add<ErrorDialog>();
    SceneObject& body = DialogFrame(root, {.title = "Oops!", .tone = Tone::RED, .onClose = ErrorDialog::Hide}).body;
    Illustrate(body, "scenes/oops");
    // Starts empty, since the message isn't known until there is an error; it is filled in through
    // `errorText`.
    dialog.errorText = Paragraph(body, "", {.name = "ErrorText", .style = Type::NOTE});
}

// The component gets no references and no handlers, because the text is fixed and closing needs
// nothing but `Hide`.
void BuildDisabledDialog(SceneObject& root) {
    root.Add<DisabledDialog>();
    SceneObject& body = DialogFrame(root, {.title = "Not just now", .onClose = DisabledDialog::Hide}).body;
    Illustrate(body, "scenes/oops");
    Paragraph(body, "This part of the farm is closed for the moment.");
}

}  // namespace henvale
