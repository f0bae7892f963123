/*
 * Feeds both balances to their labels on each update and opens the shop on the tab whose button
 * was pressed. Both buttons go through OpenShop, which first asks DisableTopMenuButtons and then
 * hands back the dialog for the tab to be chosen. Progress flags decide on each enabling which
 * buttons show, and whether the ad boost panel does.
 */
#include "ui/hud/TopMenu.h"

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "progression/daily/DailyQuestDialog.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/shop/IAPCollectDialog.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {

namespace {

/// Null while the bar's buttons are disabled.
ShopDialog* OpenShop() {
    if (TopMenu::DisableTopMenuButtons()) return nullptr;
    BottomMenu::CloseTabs(BottomMenu::BottomMenuButtons::SHOP);
    // A shop that is already open is kept, so a press then only changes its tab.
    if (!ShopDialog::IsOpen()) ShopDialog::Show();
    return ShopDialog::Instance();
}

}  // namespace

void TopMenu::OnEnable() {
    const GameState& state = Game::State();
    SetAdBoostPanelEnabled(state.reachedAdBoost);
    getSoftBtn->SetActive(state.reachedShop);
    getHardBtn->SetActive(state.reachedShop);
}

void TopMenu::Update() {
    const GameController* game = GameController::InstanceOrNull();
    if (!game) {
        Log::Error("GameController.Instance == null");
    } else if (!moneyLabelUpdatePaused) {
        // While the pause flag is set, the labels keep the last targets they were given; the first
        // update afterwards passes the current balances.
        softMoneyLabel->SetValue(game->GetSoftMoneyAmount());
        hardMoneyLabel->SetValue(game->GetHardMoneyAmount());
    }
}

bool TopMenu::DisableTopMenuButtons() {
    // One true answer is enough. The cooldown comes last, so the controller is asked only when no
    // dialog or overlay is open.
    return StartMissionDialog::IsOpen() || CollectRewardDialog::IsOpen() || SpinWheelDialog::IsOpen() ||
           SettingsDialog::IsOpen() || IAPCollectDialog::IsOpen() || DailyQuestDialog::IsOpen() ||
           TempMissionOverlay::isAnyMissionOverlayOpen || Game::Controller().UiTabsOnCooldown();
}

void TopMenu::SetAdBoostPanelEnabled(bool enabled) {
    adBoostPanel->SetActive(enabled);
}

void TopMenu::OnGetSoftPressed() {
    // A blocked press yields null and is dropped, not kept for later.
    if (ShopDialog* shop = OpenShop()) shop->OnSoftTabPressed();
}

void TopMenu::OnGetHardPressed() {
    if (ShopDialog* shop = OpenShop()) shop->OnHardTabPressed();
}

}  // namespace henvale
