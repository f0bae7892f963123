/*
 * Switches between the shop's four tabs and pays for watched videos. currentTab is class-wide, so
 * callers can choose a tab before Show, and the last choice survives closing. A video request sets
 * a flag that blocks further ones until the video finishes or fails, or the shop is opened anew.
 */
#include "ui/shop/ShopDialog.h"

#include "core/controller/Game.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/BottomMenu.h"
#include "ui/shop/TabContentBehaviour.h"

namespace henvale {

void ShopDialog::OnOpened() {
    DialogView::OnOpened();
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::SHOP, true);
    // Has to come before OpenTab, which puts the glow out again when the deals tab is the one
    // opened.
    if (Game::State().wheelSpinsLeft > 0) SetDealsButtonGlow(true);
    OpenTab(currentTab);
    _watchAdPressed = false;
}

void ShopDialog::OnClosed() {
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::SHOP, false);
    DialogView::OnClosed();
}

void ShopDialog::OpenTab(Tabs t) {
    currentTab = t;
    mainTab->Object().SetActive(t == Tabs::MAIN);
    hardTab->Object().SetActive(t == Tabs::HARD);
    softTab->Object().SetActive(t == Tabs::SOFT);
    prestigeTab->Object().SetActive(t == Tabs::PRESTIGE);
    if (t == Tabs::MAIN) SetDealsButtonGlow(false);
    SetButtonPressed(t);
}

// The open tab's own button cannot be pressed, the other three can.
void ShopDialog::SetButtonPressed(Tabs t) {
    mainBtn->interactable = t != Tabs::MAIN;
    hardBtn->interactable = t != Tabs::HARD;
    softBtn->interactable = t != Tabs::SOFT;
    prestigeBtn->interactable = t != Tabs::PRESTIGE;
}

void ShopDialog::SetDealsButtonGlow(bool on) {
    EffectController::Instance()->SetMaskedGlow(mainBtn->Object().GetInChildren<Image>(), on);
}

void ShopDialog::UpdateDealsList() {
    mainTab->UpdateContent();
}

void ShopDialog::OnSpinwheelPressed() {
    SpinWheelDialog::Show();
}

void ShopDialog::OnWatchAdPressed() {
    if (std::exchange(_watchAdPressed, true)) return Log::Warning("OnWatchAdPressed already pressed");
    AdManager::Instance()->RequestVideoAd(AdPlacement::FREE_HARD_MONEY);
}

void ShopDialog::OnAdFinished() {
    // Frees the button for the next video; OnWatchAdFailed does the same without paying.
    _watchAdPressed = false;
    Game::Controller().OnFinishedFreeHardMoneyAd();
    Game::Controller().AddMoney(adReward);
    AnalyticsManager::LogAdRewardHardCurrency(adReward.amount);
    EffectController::Instance()->BuyEffect();
}

}  // namespace henvale
