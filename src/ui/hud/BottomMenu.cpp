/*
 * Switches between the four tab dialogs and keeps the state of their buttons. A press first has to
 * pass the shared cooldown; then the other tabs' dialogs are closed, the tab's own one is toggled
 * and its marker is cleared. The shop departs from this while its marker is on: the press then
 * leads to the main tab and never closes the shop. OnEnable locks or unlocks three of the buttons
 * from the game state.
 */
#include "ui/hud/BottomMenu.h"

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "progression/tasks/TasksDialog.h"
#include "ui/dialogs/MenuDialog.h"
#include "ui/hud/MenuButtonBehaviour.h"
#include "ui/shop/ShopDialog.h"
#include "ui/upgrades/UpgradesDialog.h"

namespace henvale {

namespace {

using Tab = BottomMenu::BottomMenuButtons;

/// False while the last press or tap is too recent.
bool AcceptPress() {
    // Accepting a press also starts the next cooldown, so this may be asked only once per press: a
    // second call would refuse the same press.
    GameController& game = Game::Controller();
    if (game.UiTabsOnCooldown()) return false;
    game.StartTabCooldown();
    return true;
}

}  // namespace

void BottomMenu::OnEnable() {
    // The menu tab is absent here because no progress flag governs it. The flags are read only on
    // enabling; a tab reached later needs a call to SetButtonEnabled.
    const GameState& state = Game::State();
    SetButtonEnabled(Tab::SHOP, state.reachedShop);
    SetButtonEnabled(Tab::UPGRADES, state.reachedUpgrades);
    SetButtonEnabled(Tab::TASKS, state.reachedTasks);
}

MenuButtonBehaviour& BottomMenu::GetMenuButton(Tab button) const {
    switch (button) {
        case Tab::SHOP: return *shopButton;
        case Tab::UPGRADES: return *upgradesButton;
        case Tab::TASKS: return *tasksButton;
        // Leaves the switch for the shared return below, so that the function returns a button on
        // every path.
        case Tab::MENU: break;
    }
    return *menuButton;
}

void BottomMenu::SetButtonEnabled(Tab button, bool enabled) {
    GetMenuButton(button).SetDisabled(!enabled);
}

void BottomMenu::SetButtonPressed(Tab button, bool pressed) {
    // The method is static, so it can be called while no menu exists; that case is logged and the
    // change is dropped.
    if (const BottomMenu* menu = Instance()) {
        menu->GetMenuButton(button).SetPressed(pressed);
    } else {
        Log::Error("BottomMenu not instantiated");
    }
}

void BottomMenu::SetNotificationsMarker(Tab button, bool on) {
    GetMenuButton(button).SetNotificationsMarker(on);
}

bool BottomMenu::IsNotificationMarkerActive(Tab button) const {
    return GetMenuButton(button).IsNotificationMarkerActive();
}

void BottomMenu::CloseTabs(std::optional<Tab> kept) {
    // An empty `kept` differs from every tab, so without an argument all four checks pass and each
    // open dialog is hidden.
    if (kept != Tab::SHOP && ShopDialog::IsOpen()) ShopDialog::Hide();
    if (kept != Tab::UPGRADES && UpgradesDialog::IsOpen()) UpgradesDialog::Hide();
    if (kept != Tab::TASKS && TasksDialog::IsOpen()) TasksDialog::Hide();
    if (kept != Tab::MENU && MenuDialog::IsOpen()) MenuDialog::Hide();
}

template <class Dialog>
void BottomMenu::ToggleTab(Tab button) {
    if (!AcceptPress()) return;
    // The tab's own dialog is spared, since its state decides the next step. If it were closed
    // here too, a press on an open tab would show it again instead of closing it.
    CloseTabs(button);
    if (Dialog::IsOpen()) {
        Dialog::Hide();
    } else {
        Dialog::Show();
    }
    // Reached whether the dialog was opened or closed, but not when the press was refused, so a
    // press during the cooldown keeps the marker.
    SetNotificationsMarker(button, false);
}

void BottomMenu::OnShopButtonPressed() {
    if (!IsNotificationMarkerActive(Tab::SHOP)) {
        // Has to come before the AcceptPress below, because ToggleTab asks for itself.
        ToggleTab<ShopDialog>(Tab::SHOP);
        return;
    }
    // What the marker announces is on the main tab.
    if (!AcceptPress()) return;
    CloseTabs(Tab::SHOP);
    if (ShopDialog::IsOpen()) {
        ShopDialog::Instance()->OnMainTabPressed();
    } else {
        // Set before Show, so that the dialog already has the main tab as its current one when it
        // opens.
        ShopDialog::currentTab = ShopDialog::Tabs::MAIN;
        ShopDialog::Show();
    }
    SetNotificationsMarker(Tab::SHOP, false);
}

void BottomMenu::OnUpgradesButtonPressed() {
    ToggleTab<UpgradesDialog>(Tab::UPGRADES);
}

void BottomMenu::OnTasksButtonPressed() {
    ToggleTab<TasksDialog>(Tab::TASKS);
}

void BottomMenu::OnMenuButtonPressed() {
    ToggleTab<MenuDialog>(Tab::MENU);
}

}  // namespace henvale
