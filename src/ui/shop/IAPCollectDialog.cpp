#include "ui/shop/IAPCollectDialog.h"

#include "core/data/CurrencyData.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"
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
    if (!std::exchange(_collectRewardPressed, true)) StartRoutine(CollectReward());
}

Routine IAPCollectDialog::CollectReward() {
    if (AudioController* audio = AudioController::Instance(); audio && collectMusic) {
        audio->StopTemporaryMusic();
        audio->PlayTemporaryMusic(collectMusic);
    }
    CountDown(softReward, *rewardAmountSoft);
    CountDown(hardReward, *rewardAmountHard);

    ParticleTally soft;
    ParticleTally hard;
    const double startTime = Time::Now();
    while (Time::Now() - startTime < collectRewardEffectDuration) {
        SpawnParticle(softReward, *rewardAmountSoft, soft);
        SpawnParticle(hardReward, *rewardAmountHard, hard);
        if (Time::Now() - startTime > MAIN_LABEL_COUNT_DELAY) TopMenu::moneyLabelUpdatePaused = false;
        co_await NextFrame();
    }
    // Hiding closes whatever is on top, so anything that has opened meanwhile goes first.
    while (ViewManager::Instance()->TopView() != this) co_await NextFrame();
    Hide();
}

void IAPCollectDialog::CountDown(const Reward& reward, CountingMoneyValueLabel& label) const {
    if (!reward) return;
    label.effectDuration = label.countdownEffectDuration = collectRewardEffectDuration;
    label.SetValue({reward->rewardValue.currency, 0});
}

void IAPCollectDialog::SpawnParticle(const Reward& reward, const CountingMoneyValueLabel& label, ParticleTally& tally) {
    if (!reward || tally.spawned >= reward->rewardValue.RoundedInt()) return;
    if (tally.lastText == label.LastTextComponentValue()) return;
    tally.lastText = label.LastTextComponentValue();
    ++tally.spawned;
    if (const Template* particle = Templates::Find(reward->rewardValue.GetCurrencyData().screenSpaceParticle)) {
        EffectController::Instance()->SpawnParticles(*particle, label.Object());
    }
}

}  // namespace henvale
