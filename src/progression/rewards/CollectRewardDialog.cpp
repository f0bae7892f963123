/*
 * Shows a reward wrapped, then revealed, and pays it once. The class-wide setReward holds what is
 * still owed, while the dialog's _reward keeps the same object for display after it has been paid.
 * Each payment goes through PayUnpaidReward, which empties setReward as it pays. SetRewardItem
 * comes before opening; from there control runs from OnOpened through the reveal, an optional
 * video that multiplies the reward, and OnCollectPressed. Closing without collecting pays as well.
 */
#include "progression/rewards/CollectRewardDialog.h"

#include <utility>

#include "core/controller/Game.h"
#include "core/records/AbilityReward.h"
#include "core/records/DailyQuestReward.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Time.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/CountDownParticles.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/CountingMoneyValueLabel.h"

namespace henvale {

namespace {

constexpr float MOST_COUNTED_ONE_BY_ONE = 5;
constexpr float SECONDS_PER_UNIT = 0.1f;
constexpr float SECONDS_TO_COUNT_MULTIPLIED = 0.5f;

// Any type not named here counts as currency. A new kind of reward that isn't currency needs a
// case here, in RevealedIcon and in Multiply.
bool PaysCurrency(const RewardItem& reward) {
    return !dynamic_cast<const AbilityReward*>(&reward) && !dynamic_cast<const DailyQuestReward*>(&reward);
}

/// For a reward that is not currency.
Sprite RevealedIcon(const RewardItem& reward) {
    if (const auto* ability = dynamic_cast<const AbilityReward*>(&reward)) return ability->abilityData->abilitySprite;
    // The cast to a reference throws for any other type, so callers ask PaysCurrency first.
    return dynamic_cast<const DailyQuestReward&>(reward).dailyQuestData->rewardSprite;
}

// Changes the reward in place. Currency is scaled, so 40 at a multiplier of 2 becomes 80; an
// ability takes the multiplier as its count; a daily quest reward only has its quest marked. The
// last two also get a new reveal title, so the title must be shown again afterwards.
void Multiply(RewardItem& reward) {
    if (auto* ability = dynamic_cast<AbilityReward*>(&reward)) {
        ability->howMany = reward.rewardAdMultiplier;
        ability->UpdateRevealTitle();
    } else if (auto* boost = dynamic_cast<DailyQuestReward*>(&reward)) {
        boost->dailyQuest->rewardedAdWatched = true;
        boost->UpdateRevealTitle();
    } else {
        reward.rewardValue.amount *= static_cast<float>(reward.rewardAdMultiplier);
    }
}

}  // namespace

void CollectRewardDialog::SetRewardItem(std::shared_ptr<RewardItem> toItem, bool skipFirstPhase) {
    // A different reward still waiting is paid before it is replaced, so it isn't lost. Setting
    // the same one again pays nothing.
    if (*setReward != toItem) PayUnpaidReward();
    if (CollectRewardDialog* dialog = Instance(); dialog && toItem) dialog->_reward = toItem;
    setReward = std::move(toItem);
    _skipFirstPhase = skipFirstPhase;
    // The verdict belongs to one reward, so it has to be set after this call.
    _verdict->reset();
}

void CollectRewardDialog::PayUnpaidReward() {
    // The pointer is taken out before paying, so a second call finds nothing and does nothing.
    if (const std::shared_ptr<RewardItem> reward = std::exchange(*setReward, nullptr))
        Game::Controller().CollectReward(*reward);
}

float CollectRewardDialog::CalculateOptimalRewardEffectDuration(const RewardItem* rewardItem, float defaultValue) {
    if (!rewardItem) {
        Log::Error("CalculateOptimalRewardEffectDuration: rewardItem null");
        return 1;
    }
    const float amount = rewardItem->rewardValue.RoundedAmount();
    // An amount of 3 counts for 0.3 seconds and 5 for 0.5, while 6 takes the default.
    return amount <= MOST_COUNTED_ONE_BY_ONE ? amount * SECONDS_PER_UNIT : defaultValue;
}

void CollectRewardDialog::OnOpened() {
    DialogView::OnOpened();
    if (!*setReward) {
        Log::Error("opened reward dialog with no reward item set");
        return Hide();
    }
    // It may be showing a second reward, while it still counts the first one down.
    StopRoutine(_collectRewardEffect);
    _reward = *setReward;
    // Taking the verdict out leaves none behind for the next opening.
    ShowVerdict(std::exchange(*_verdict, std::nullopt));
    ShowWrappedReward();
    ResetSecurity();
    // The skip holds for one opening only. The reveal builds on the wrapped state, so that is set
    // up even when it is skipped.
    if (std::exchange(*_skipFirstPhase, false)) OnRevealRewardValuePressed();
}

void CollectRewardDialog::OnClosed() {
    // Once this reward is collected, another one set meanwhile stays pending through the close, to
    // be shown by its own opening.
    if (!_rewardAlreadyCollected) PayUnpaidReward();
    DialogView::OnClosed();
}

void CollectRewardDialog::ResetSecurity() {
    BUTTON_COOLDOWN_IN_SECONDS = 1;
    // The flags describe one reward, so each opening clears them, even when the dialog is used
    // again without closing.
    _rewardAlreadyCollected = _collectRewardPressed = _rewardDoubled = false;
}

void CollectRewardDialog::ShowWrappedReward() {
    title->SetText(_reward->rewardTitle);
    if (_reward->icon) rewardIcon->sprite = _reward->icon;
    rewardIconPanel->SetActive(true);
    rewardInfoPanel->SetActive(false);
    ShowButtons(revealRewardPanel);
    canDoubleCollectMultiplierText->SetText(fmt::format("{}X", _reward->rewardAdMultiplier));

    const bool currency = PaysCurrency(*_reward);
    descriptionPanel->SetActive(!currency);
    rewardHeap->Object().SetActive(currency);
    rewardHeap->sprite = heapSprites.at(static_cast<std::size_t>(_reward->rewardValue.currency));
    rewardAmountLabel->Object().SetActive(currency);
    // The label starts from zero, so the reveal has an amount to count up to.
    rewardAmountLabel->SetValue({_reward->rewardValue.currency, 0});
}

// Without a verdict the stamps and the score are hidden and the cheers stay on; a missed goal
// turns the cheers off. The stamps, the score and the cheers may each be absent from the dialog.
void CollectRewardDialog::ShowVerdict(const std::optional<Verdict>& verdict) {
    if (goalMetStamp) goalMetStamp->SetActive(verdict && verdict->goalMet);
    if (goalMissedStamp) goalMissedStamp->SetActive(verdict && !verdict->goalMet);
    if (verdictScorePanel) verdictScorePanel->SetActive(verdict.has_value());
    if (verdictScoreText && verdict) verdictScoreText->SetText(verdict->score);
    for (SceneObject* cheer : cheers) {
        if (cheer) cheer->SetActive(!verdict || verdict->goalMet);
    }
}

void CollectRewardDialog::ShowButtons(const SceneObject* panel) {
    for (SceneObject* each : {revealRewardPanel, canDoubleCollectPanel, tapToCollectPanel})
        each->SetActive(each == panel);
}

void CollectRewardDialog::ShowRevealTitle() {
    (PaysCurrency(*_reward) ? title : descriptionText)->SetText(_reward->rewardRevealTitle);
}

void CollectRewardDialog::OnRevealRewardValuePressed() {
    ShowRevealTitle();
    rewardIconPanel->SetActive(false);
    rewardInfoPanel->SetActive(true);
    if (PaysCurrency(*_reward)) {
        rewardAmountLabel->effectDuration =
            CalculateOptimalRewardEffectDuration(_reward.get(), collectRewardEffectDuration);
        rewardAmountLabel->SetValue(_reward->rewardValue);
    } else {
        // The same icon panel that showed the wrapping comes back with what was inside.
        rewardIcon->sprite = RevealedIcon(*_reward);
        rewardIconPanel->SetActive(true);
    }
    ShowButtons(_reward->canDoubleWithAd ? canDoubleCollectPanel : tapToCollectPanel);
    PlaySound(revealSound);
}

void CollectRewardDialog::OnWatchAdPressed() {
    // Once collecting has begun, a video could no longer change what is paid.
    if (IsOnCooldown("CollectRewardDialog.OnWatchAdPressed") || _collectRewardPressed) return;
    StartButtonCooldown();
    AdManager::Instance()->RequestVideoAd(AdPlacement::COLLECT_REWARD);
    AnalyticsManager::LogClickedUIButton("CollectRewardDialogWatchAd");
}

void CollectRewardDialog::OnAdFinished() {
    if (_rewardDoubled) return Log::Warning("CollectRewardDialog.OnAdFinished: Reward already doubled!");
    // The reward that the video was for may have been paid or replaced meanwhile.
    if (_rewardAlreadyCollected || !_reward || !_reward->canDoubleWithAd) return;
    _rewardDoubled = true;
    // _reward and setReward point to the same object, so the later payment hands out the
    // multiplied reward.
    Multiply(*_reward);
    ShowRevealTitle();
    if (PaysCurrency(*_reward)) {
        rewardAmountLabel->effectDuration = SECONDS_TO_COUNT_MULTIPLIED;
        rewardAmountLabel->SetValue(_reward->rewardValue);
    }
    ShowButtons(tapToCollectPanel);
    PlaySound(revealSound);
}

void CollectRewardDialog::OnWatchAdFailed() {
    // Without a video the reward can still be collected, unmultiplied.
    ShowButtons(tapToCollectPanel);
}

void CollectRewardDialog::OnCollectPressed() {
    if (_collectRewardPressed || IsOnCooldown("CollectRewardDialog.OnCollectPressed")) return;
    _collectRewardPressed = true;
    if (!_reward) return Log::Error("no reward item");
    AnalyticsManager::LogClickedUIButton("ReceivedItemCollect");
    if (AudioController* audio = AudioController::Instance(); audio && collectMusic) {
        audio->StopTemporaryMusic();
        audio->PlayTemporaryMusic(collectMusic->clip);
    }

    // Paid before the effect runs, so closing the dialog halfway through costs the player nothing.
    // _reward still holds the object that the effect shows.
    CollectReward();
    if (PaysCurrency(*_reward)) {
        _collectRewardEffect = StartRoutine(CollectRewardEffect());
    } else {
        EffectController::Instance()->PlayAbilityGainedSoundEffect();
        _collectRewardEffect = StartRoutine(CloseWhenOnTop());
    }
}

void CollectRewardDialog::CollectReward() {
    if (std::exchange(_rewardAlreadyCollected, true)) {
        return Log::Error("CollectRewardDialog.CollectReward: _rewardAlreadyCollected is true. Not giving reward.");
    }
    PayUnpaidReward();
}

Routine CollectRewardDialog::CollectRewardEffect() {
    const double end = Time::Now() + collectRewardEffectDuration;
    rewardAmountLabel->effectDuration = collectRewardEffectDuration;
    // The label now counts back down to zero while the particles follow it.
    rewardAmountLabel->SetValue({_reward->rewardValue.currency, 0});
    CountDownParticles particles(_reward->rewardValue, "uniquetextvalue");
    while (Time::Now() < end) {
        particles.Follow(*rewardAmountLabel);
        co_await NextFrame();
    }
    // The particles are local to the coroutine, so they live on through this wait.
    co_await CloseWhenOnTop();
}

}  // namespace henvale
