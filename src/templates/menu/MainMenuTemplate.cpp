/*
 * Assembles the main menu: the logo header, the prestige button, three rows of two buttons and a
 * version line, with the developer panel as a separate child of the root. `MenuDialog` is added
 * first, because the button handlers are bound to it and the developer panel looks for it among
 * its parents. The parts that the dialog has to reach later are written into its fields as they
 * are built, so control comes back to it through the bound handlers and those fields.
 */
#include "templates/menu/MenuTemplates.h"

#include "platform/device/BuildSettings.h"
#include "templates/kit/Kit.h"
#include "ui/developer/DeveloperMenu.h"
#include "ui/dialogs/MenuDialog.h"
#include "ui/hud/VersionTextBehaviour.h"

namespace henvale {

using namespace kit;

namespace {

constexpr float ENTRY_HEIGHT = 112;
constexpr float HEADER_HEIGHT = 280;

/// A line of the menu, whose buttons share its width.
SceneObject& EntryRow(SceneObject& body) {
    return Row(body, {.size = {Space::TAB_CONTENT_WIDTH, ENTRY_HEIGHT}});
}

// The options are a copy, and their height and font size are overwritten here, so a caller can't
// choose either. No width needs to be given, since flexing lets the buttons of a row divide it.
ButtonParts Entry(SceneObject& row, ButtonOptions options) {
    options.size.y = ENTRY_HEIGHT;
    options.fontSize = Type::BUTTON.size;
    const ButtonParts parts = kit::Button(row, options);
    Flex(parts.object);
    return parts;
}

// The tag is a child of the button, so it moves and hides together with it. Just the text is
// returned, since that is the part the dialog keeps.
Text& RewardTag(const ButtonParts& button) {
    return Chip(button.object, {.name = "Reward", .size = {84, 40}, .at = {-44, -8}, .anchor = Anchor::TOP_RIGHT})
        .label;
}

/// The logo, which is also the hidden way to the developer button where the build has one.
void AddHeader(SceneObject& body, MenuDialog& menu) {
    // The header asks for all of the spare height, and the entries below keep their fixed sizes.
    // On a screen 100 taller than the design it asks for 280 + 100 = 380.
    const ShowcaseParts window = Showcase(body, {.name = "Header",
                                                 .art = "brand/logo",
                                                 .tone = Tone::BLUE,
                                                 .size = {Space::TAB_CONTENT_WIDTH, HEADER_HEIGHT + SpareHeight()}});
    SceneObject& header = Flex(window.object);
    SceneObject& logo = window.picture.Object().Stretch({36, 20, 36, 20});
    logo.name = "Logo";
    // Without the developer menu in the build, the logo gets no touch area and no handler, and
    // stays a plain picture. `Button` is qualified because `kit` has a function of that name,
    // which the using directive also brings in.
    if (BuildSettings::DEVELOPER_MENU) {
        logo.Add<TouchArea>();
        logo.Add<henvale::Button>().onClick = Bind(menu, &MenuDialog::OnBecomeDeveloperPressed);
    }
    // Unlike the logo's handler, this button is made in every build, so `devMenuButton` is set in
    // every build too. It isn't hidden here, which leaves its visibility to the dialog.
    menu.devMenuButton = IconButton(header, {.name = "DeveloperButton",
                                             .icon = "icons/developer",
                                             .tone = Tone::GREY,
                                             .at = {-60, 60},
                                             .anchor = Anchor::BOTTOM_RIGHT,
                                             .onClick = Bind(menu, &MenuDialog::OnDeveloperMenuPressed)})
                             .object;
}

void AddPrestigeButton(SceneObject& body, MenuDialog& menu) {
    const ButtonParts prestige = kit::Button(body, {.name = "PrestigeButton",
                                                    .label = "Prestige",
                                                    .secondLine = "Start afresh, and earn more",
                                                    .icon = "icons/prestige",
                                                    .tone = Tone::PURPLE,
                                                    .size = {Space::TAB_CONTENT_WIDTH, 132},
                                                    .onClick = Bind(menu, &MenuDialog::OnPrestigeResetPressed)});
    // Insets both lines by 150 at the left and right but keeps the anchors they already have, so
    // that they remain one above the other. The 150 matches the reward pill: centred 82 from the
    // right edge and 136 wide, it reaches 82 + 68 = 150 inwards. A wider pill needs a larger
    // inset, or the text will run beneath it.
    for (Text* line : {&prestige.label, prestige.secondLine})
        line->Object().Stretch(line->Object().anchorMin, line->Object().anchorMax, {150, 0, 150, 0});
    menu.prestigeButton = prestige.face;
    menu.prestigeRewardLabel =
        AmountPill(prestige.content, {.name = "Reward", .size = {136, 56}, .at = {-82, 0}, .anchor = Anchor::RIGHT})
            .label;
    menu.prestigeNotification = Marker(prestige.object).object;
    // Hidden from the start, so the marker doesn't show until something activates it.
    menu.prestigeNotification->SetActive(false);
}

}  // namespace

void BuildMenuDialog(SceneObject& root) {
    auto& menu = root.Add<MenuDialog>();
    // `Hide` belongs to the class and not to one dialog object, so it is passed as it is, while
    // the handlers below need `Bind`.
    SceneObject& body = DialogFrame(root, {.title = "Menu", .form = DialogForm::TAB, .onClose = MenuDialog::Hide}).body;
    const auto on = [&menu](auto handler) { return Bind(menu, handler); };
    AddHeader(body, menu);
    AddPrestigeButton(body, menu);

    SceneObject& first = EntryRow(body);
    Entry(first, {.name = "SettingsButton",
                  .label = "Settings",
                  .icon = "icons/settings",
                  .tone = Tone::TEAL,
                  .onClick = on(&MenuDialog::OnSettingsPressed)});
    Entry(first, {.name = "StatsButton",
                  .label = "Statistics",
                  .icon = "icons/stats",
                  .tone = Tone::TEAL,
                  .onClick = on(&MenuDialog::OnStatsPressed)});
    SceneObject& second = EntryRow(body);
    Entry(second, {.name = "ContactButton",
                   .label = "Contact",
                   .icon = "icons/contact",
                   .tone = Tone::TEAL,
                   .onClick = on(&MenuDialog::OnContactPressed)});
    // Of the four entries in these two rows, this is the only one that the dialog keeps a
    // reference to.
    menu.rateAppButton = Entry(second, {.name = "RateButton",
                                        .label = "Rate us",
                                        .icon = "icons/rate",
                                        .tone = Tone::TEAL,
                                        .onClick = on(&MenuDialog::OnRatePressed)})
                             .face;

    SectionHeading(body, "Spread the word");
    SceneObject& social = EntryRow(body);
    // The object names and the dialog's names differ: the share button goes with
    // `OnTwitterPressed` and the `twitter` fields, the follow button with `OnFacebookPressed` and
    // the `facebook` fields. Keep handler, button and reward label matched when changing either.
    // The parts are held in locals because both the face and the reward tag are needed afterwards.
    const ButtonParts share = Entry(social, {.name = "ShareButton",
                                             .label = "Share",
                                             .icon = "icons/share",
                                             .tone = Tone::ORANGE,
                                             .onClick = on(&MenuDialog::OnTwitterPressed)});
    const ButtonParts follow = Entry(social, {.name = "FollowButton",
                                              .label = "Follow",
                                              .icon = "icons/social",
                                              .tone = Tone::ORANGE,
                                              .onClick = on(&MenuDialog::OnFacebookPressed)});
    menu.twitterButton = share.face;
    menu.twitterRewardLabel = RewardTag(share);
    menu.facebookButton = follow.face;
    menu.facebookRewardLabel = RewardTag(follow);
    menu.collectedRewardSound = Sound("reward");

    Label(body, {.name = "Version", .style = Type::SMALL}).Object().Add<VersionTextBehaviour>();
    menu.devMenu = BuildDeveloperMenu(root.AddChild("DeveloperMenu"));
}

}  // namespace henvale
