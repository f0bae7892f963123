/*
 * Shows up to two rewards, then counts their labels down to zero while particles follow them and
 * the top bar takes up the amounts. The rewards are class-wide, so they can be set before Show,
 * and closing drops them. A collect press starts one routine, which runs for the effect's duration
 * and then closes the dialog.
 */
#include "ui/shop/IAPCollectDialog.h"

#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/CountDownParticles.h"
#include "ui/hud/CountingMoneyValueLabel.h"
#include "ui/hud/TopMenu.h"

namespace henvale {

namespace {

/// How long the first particles take to reach the top bar.
constexpr double MAIN_LABEL_COUNT_DELAY = 0.6;

}  // namespace

void IAPCollectDialog::SetRewardItem(Reward softItem, Reward hardItem) {
    softReward = std::move(softItem);
    hardReward = std::move(hardItem);
}

void IAPCollectDialog::OnOpened() {
    DialogView::OnOpened();
    _collectRewardPressed = false;
    Present(softReward, *rewardAmountSoft);
    Present(hardReward, *rewardAmountHard);
}

void IAPCollectDialog::OnClosed() {
    SetRewardItem(nullptr, nullptr);
    // Covers a close before the collect routine has released the top bar, which could otherwise
    // stay paused.
    TopMenu::moneyLabelUpdatePaused = false;
    DialogView::OnClosed();
}

void IAPCollectDialog::Present(const Reward& reward, CountingMoneyValueLabel& label) const {
    label.Object().SetActive(reward != nullptr);
    if (!reward) return;
    label.effectDuration =
        CollectRewardDialog::CalculateOptimalRewardEffectDuration(reward.get(), collectRewardEffectDuration);
    label.SetValue(reward->rewardValue);
}

void IAPCollectDialog::OnCollectPressed() {
    if (!*softReward && !*hardReward) {
        Log::Error("ERROR IAPCollectDialog.OnCollectPressed no reward items. Hiding dialog due to failsafe.");
        return Hide();
    }
    // OnOpened clears the flag, so each opening can start the routine once, however often the
    // button is pressed.
    if (!std::exchange(_collectRewardPressed, true)) StartRoutine(CollectReward());
}

Routine IAPCollectDialog::CollectReward() {
    if (AudioController* audio = AudioController::Instance(); audio && collectMusic) {
        audio->StopTemporaryMusic();
        audio->PlayTemporaryMusic(collectMusic);
    }
    CountDownParticles soft(CountDown(softReward, *rewardAmountSoft), "uniqueSoft");
    CountDownParticles hard(CountDown(hardReward, *rewardAmountHard), "uniqueHard");
    const double startTime = Time::Now();
    while (Time::Now() - startTime < collectRewardEffectDuration) {
        soft.Follow(*rewardAmountSoft);
        hard.Follow(*rewardAmountHard);
        // With a duration of 1 the bar is released after 0.6 seconds and has 0.4 left; a duration
        // under 0.6 leaves the release to OnClosed.
        if (Time::Now() - startTime > MAIN_LABEL_COUNT_DELAY) TopMenu::moneyLabelUpdatePaused = false;
        co_await NextFrame();
    }
    co_await CloseWhenOnTop();
}

MoneyValue IAPCollectDialog::CountDown(const Reward& reward, CountingMoneyValueLabel& label) const {
    // The particles get the full amount while the label heads for zero in the same currency. A
    // missing reward yields a default MoneyValue.
    const MoneyValue amount = reward ? reward->rewardValue : MoneyValue();
    label.effectDuration = collectRewardEffectDuration;
    label.SetValue({amount.currency, 0});
    return amount;
}

}  // namespace henvale
