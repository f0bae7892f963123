/*
 * Takes the player from a video ad to a spin and on to the prize. OnRollPressed asks for the ad,
 * OnAdFinished starts the wheel, and the wheel calls OnSpinComplete when it stops, which opens the
 * reward dialog. adStarted and the wheel's spinning flag lock the spin buttons in turn, while
 * disableBackButton governs the way out.
 */
#include "progression/wheel/SpinWheelDialog.h"

#include "core/controller/Game.h"
#include "core/records/RewardItem.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/wheel/LeftMenuSpinWheelListItem.h"
#include "progression/wheel/SpinWheelBehaviour.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void SpinWheelDialog::OnOpened() {
    DialogView::OnOpened();
    collectRewardOverlay->SetActive(false);
    spinWheel->SetSlices(rewardsData);
    BUTTON_COOLDOWN_IN_SECONDS = 1;
    UpdateUI();
}

void SpinWheelDialog::OnRollPressed() {
    StartButtonCooldown();
    AnalyticsManager::LogSpinTheWheelClicked(Game::Controller().GetSoftMoneyAmount().amount);
    adStarted = true;
    disableBackButton = true;
    AdManager::Instance()->RequestVideoAd(AdPlacement::SPIN_WHEEL);
    // At once, or a second finger could press the other button in this frame.
    UpdateUI();
}

void SpinWheelDialog::ActionAfterButtonCooldown() {
    // After the cooldown the player may leave again even if the ad has not answered yet, but not
    // while the wheel turns.
    if (!spinWheel->spinning) disableBackButton = false;
}

void SpinWheelDialog::OnAdFinished() {
    GameController::OnFinishedSpinwheelSpinsAd();
    // This sets the wheel spinning before adStarted is cleared, so the spin buttons stay locked in
    // between.
    StartSpin();
    adStarted = false;
}

void SpinWheelDialog::OnWatchAdFailed() {
    adStarted = false;
    // A late failure must not stop a spin that has been paid for.
    disableBackButton = spinWheel->spinning;
}

void SpinWheelDialog::StartSpin() {
    Game::Controller().UseWheelSpin();
    if (auto* invitation = LeftMenuSpinWheelListItem::Instance()) invitation->HideAndResetTimer();
    collectRewardOverlay->SetActive(false);
    spinWheel->SpinToRandom();
    disableBackButton = true;
}

void SpinWheelDialog::OnSpinComplete(const SpinWheelItemData& reward) {
    disableBackButton = false;
    collectRewardOverlay->SetActive(true);
    // Show takes no argument, so the prize has to be set first.
    CollectRewardDialog::SetRewardItem(reward.GetReward());
    CollectRewardDialog::Show();
    PlaySound(reward.collectSound);
}

// The spin has been used, so its prize is owed.
void SpinWheelDialog::OnApplicationQuit() {
    // Clearing the flag makes a second call pay nothing. The prize was drawn when the spin began,
    // so it is known although the wheel is still turning.
    if (!std::exchange(spinWheel->spinning, false)) return;
    Game::Controller().CollectReward(*spinWheel->TargetItem().GetReward());
    Game::Controller().SaveGameState();
}

void SpinWheelDialog::Update() {
    UpdateUI();
}

void SpinWheelDialog::UpdateUI() {
    const GameController& game = Game::Controller();
    const int spins = game.gameState->wheelSpinsLeft;
    spinButton->interactable = spinButton2->interactable = spins > 0 && !spinWheel->spinning && !adStarted;
    closeButton->interactable = !disableBackButton;
    // The last spin is used up when the wheel starts, so the wheel must also stay uncovered for as
    // long as it turns.
    spinWheel->SetEnabled(spinWheel->spinning || spins > 0);

    // Zero while there are spins left, so the clock does not make the labels change then.
    const TimeSpan refill = spins > 0 ? TimeSpan::Zero() : game.SpinwheelRefillTimeLeft();
    const auto refillSeconds = static_cast<int>(refill.TotalSeconds());
    // Update comes here each time, so the labels are rebuilt only when the count or the whole
    // second has changed: 59.9 and 59.2 seconds both give 59.
    if (spins == _shownSpins && refillSeconds == _shownRefillSeconds) return;
    _shownSpins = spins;
    _shownRefillSeconds = refillSeconds;

    const std::string count = fmt::format("{}/{}", spins, game.spinwheelSpinsMax);
    spinsLeftLabel->SetText(count);
    if (spinsLeftBadge) spinsLeftBadge->SetActive(spins <= 0);
    refillTimerLabel->SetText(spins > 0 ? "Spins left: " + count
                                        : "Refill spins in " + StringFormatUtility::AnalogTime(refill));
}

}  // namespace henvale
