/*
 * Builds the developer panel: a dialog frame that holds a status row, a three-column grid of
 * command buttons and a log area. Constant tables pair an object name and a label with a member
 * function of `DeveloperMenu`, and a loop binds each row to the one menu component on the panel.
 * The texts and the switch that the component needs later are stored in its fields as they are
 * made.
 */
#include "templates/menu/MenuTemplates.h"

#include "platform/controls/GridLayout.h"
#include "templates/kit/Kit.h"
#include "ui/developer/DeveloperMenu.h"
#include "ui/dialogs/MenuDialog.h"

namespace henvale {

using namespace kit;

namespace {

// Three cells of 208 and two gaps of 8 come to 640, which is just `Space::TAB_CONTENT_WIDTH`. A
// fourth column or a wider gap would need narrower cells.
constexpr Vec2 CELL_SIZE{208, Space::TOUCH};

// One button of the tables below. The handler takes no arguments and belongs to `DeveloperMenu`,
// so a command of another class can't be listed here.
struct Command {
    const char* name;
    const char* label;
    void (DeveloperMenu::*handler)();
};

constexpr Command CHEATS[] = {
    {"GetCoinsButton", "Get coins", &DeveloperMenu::OnGetCoinsPressed},
    {"GetCashButton", "Get cash", &DeveloperMenu::OnGetCashPressed},
    {"GetAbilityButton", "Get ability", &DeveloperMenu::OnGetAbilityPressed},
};

constexpr Command SHORTCUTS[] = {
    {"HyperactiveButton", "Hyperactive", &DeveloperMenu::OnStartHyperactiveMission},
    {"ChickHuntButton", "Chicken Hunt", &DeveloperMenu::OnStartChickensHuntMission},
    {"GoBoomButton", "Go boom", &DeveloperMenu::OnStartChickensGoBoomMission},
    {"RatePromptButton", "Rate prompt", &DeveloperMenu::OnRateAppDialogPressed},
    {"SleepButton", "All asleep", &DeveloperMenu::ForceChickensAsleep},
    {"FrameCounterButton", "FPS counter", &DeveloperMenu::ToggleFPSCounter},
    {"AnalyticsTestButton", "Analytics test", &DeveloperMenu::AnalyticsTestEvent},
};

constexpr Command AD_TESTS[] = {
    {"FurtherNetworkButton", "Further", &DeveloperMenu::OnFurtherNetworkTestPressed},
    {"SecondNetworkButton", "Second", &DeveloperMenu::OnSecondNetworkTestPressed},
    {"MainNetworkButton", "Main", &DeveloperMenu::OnMainNetworkTestPressed},
    {"CachingNetworkButton", "Caching", &DeveloperMenu::OnCachingNetworkTestPressed},
    {"KeyedNetworkButton", "Keyed", &DeveloperMenu::OnKeyedNetworkTestPressed},
    {"OfferWallButton", "Offer wall", &DeveloperMenu::OnOfferWallTestPressed},
};

// Returns the label rather than the button, because the mediation button's text is kept by the
// menu. The other callers ignore the result.
Text& AddButton(SceneObject& grid, const char* name, const char* label, Tone tone, Action onClick) {
    return kit::Button(grid, {.name = name,
                              .label = label,
                              .tone = tone,
                              .fontSize = Type::TAB.size,
                              .size = CELL_SIZE,
                              .onClick = std::move(onClick)})
        .label;
}

}  // namespace

DeveloperMenu& BuildDeveloperMenu(SceneObject& panel) {
    // The panel starts hidden, and closing it merely sets it inactive again, so it is built once
    // and can be shown repeatedly.
    panel.SetActive(false);
    auto& menu = panel.Add<DeveloperMenu>();
    const DialogParts frame = DialogFrame(panel, {.title = "Developer",
                                                  .tone = Tone::WOOD,
                                                  .form = DialogForm::TAB,
                                                  .onClose = Bind(panel, &SceneObject::SetActive, false)});
    frame.closeButton->name = "CloseDeveloperButton";

    SceneObject& status = Row(frame.body, {.size = {Space::TAB_CONTENT_WIDTH, 64}});
    menu.targetFrameRateText = Label(status, {.name = "FrameRate", .style = Type::NOTE, .align = Anchor::LEFT});
    Flex(menu.targetFrameRateText->Object());
    Label(status, {.text = "Offline mode", .align = Anchor::RIGHT, .size = {200, 0}});
    menu.offlineToggle =
        Switch(status, {.name = "OfflineSwitch", .onChanged = Bind(menu, &DeveloperMenu::OnOfflineModeToogglePressed)});

    SceneObject& grid = frame.body.AddChild("Commands");
    grid.Add<GridLayout>(GridLayout::Settings{.cellSize = CELL_SIZE, .columns = 3, .spacing = {8, 4}, .fit = true});
    // Cells are filled in the order of the calls below, so that order is the layout. The three
    // cheats make the first row; seven shortcuts, "Any mission" and "Reset game" make the next
    // three; the purple buttons then begin a fresh row. One more shortcut would shift everything
    // after it.
    const auto addAll = [&](const auto& commands, Tone tone) {
        for (const Command& command : commands)
            AddButton(grid, command.name, command.label, tone, Bind(menu, command.handler));
    };
    addAll(CHEATS, Tone::GREEN);
    addAll(SHORTCUTS, Tone::TEAL);
    // This handler lives on the main menu's dialog, so it is bound apart from the tables. The
    // lookup is dereferenced at once, which means that the panel must already be beneath an object
    // with a `MenuDialog` when this function is called.
    AddButton(grid, "AnyMissionButton", "Any mission", Tone::TEAL,
              Bind(*panel.GetInParents<MenuDialog>(), &MenuDialog::OnTestSpeedMissionPressed));
    AddButton(grid, "ResetGameButton", "Reset game", Tone::RED, Bind(menu, &DeveloperMenu::OnResetGamePressed));
    menu.adButtonText = AddButton(grid, "MediationButton", "Mediation", Tone::PURPLE,
                                  Bind(menu, &DeveloperMenu::OnMediationTestPressed));
    addAll(AD_TESTS, Tone::PURPLE);

    SceneObject& log = Flex(frame.body.AddChild("StatusLog"));
    Backing(log, "ui/well");
    menu.errorText = Label(log, {.name = "Status", .style = Type::NOTE, .align = Anchor::TOP_LEFT});
    menu.errorText->Object().Stretch({20, 14, 20, 14});
    return menu;
}

}  // namespace henvale
