/*
 * Keeps the daily gift's row in step with the time string that TaskManager reports. Enabling the
 * row starts a routine that polls that string and redraws until it reads "Ready" or "Error". A
 * claim sets a class-wide flag, resets the timer, starts the cooldown and passes the reward to
 * CollectRewardDialog. From then on the flag overrides the string: the text stays blank and the
 * button stays off.
 */
#include "progression/daily/TaskListDailyGiftBehavior.h"

#include "core/controller/Game.h"
#include "core/records/RewardItem.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/tasks/TaskManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace henvale {

namespace {

constexpr double COUNTDOWN_STEP = 0.25;
constexpr double COUNTDOWN_RESTART_DELAY = 0.1;

}  // namespace

void TaskListDailyGiftBehavior::OnEnable() {
    SetItem(TaskManager::Instance()->GetDailyGiftTaskData());
    timerText->SetText("");
    StartTimer();
}

void TaskListDailyGiftBehavior::OnDisable() {
    StopAllRoutines();
    Log::Info("TimerCoroutine stopped");
}

void TaskListDailyGiftBehavior::StartTimer() {
    if (!_running) StartRoutine(TimerCoroutine());
}

Routine TaskListDailyGiftBehavior::TimerCoroutine() {
    // Holds `_running` for as long as the routine lives, so that `StartTimer` cannot start a
    // second countdown beside it.
    const ScopedFlag running(_running);
    do {
        // The wait comes before the first check, so the text that `OnEnable` blanked stays blank
        // for a quarter of a second.
        co_await Seconds(COUNTDOWN_STEP);
    } while (ShowStatus());
    Log::Info("TimerCoroutine stopped");
}

bool TaskListDailyGiftBehavior::ShowStatus() {
    const std::string status = TaskManager::Instance()->GetDailyGiftTime();
    const bool blank = GIFT_CLAIMED_IN_THIS_SESSION || status == "Cooldown";
    timerText->SetText(blank ? std::string() : status);
    if (blank || status == "Error" || status == "Loading...") collectButton->interactable = false;
    // After a claim the routine goes on polling without redrawing; disabling the row is what stops
    // it.
    if (GIFT_CLAIMED_IN_THIS_SESSION) return true;
    if (status == "Error") return false;
    UpdateUI();
    return status != "Ready";
}

void TaskListDailyGiftBehavior::HandleTaskTypeInUpdateUI() {
    TaskManager& tasks = *TaskManager::Instance();
    const int today = tasks.GetCurrentDailyGiftDayIndex();
    // The index counts from 0, so an index of 2 lights the first three stars.
    for (int day = 0; day < Count(dailyStars); ++day)
        dailyStars[day]->color = day <= today ? starDoneColor : starNotDoneColor;
    taskIcon->sprite = tasks.IsDailyGiftRewardSpecial() ? dailyGiftSpecial : dailyGiftNormal;

    const bool claimable =
        task->taskComplete && !GIFT_CLAIMED_IN_THIS_SESSION && !Game::State().cheatPrevention.DailyGiftOnCooldown();
    collectButton->interactable = claimable;
    donePanel->SetActive(claimable);
    notDoneYetPanel->SetActive(!claimable);
    timerCaption->SetActive(!GIFT_CLAIMED_IN_THIS_SESSION);
    claimedSign->SetActive(GIFT_CLAIMED_IN_THIS_SESSION);
}

void TaskListDailyGiftBehavior::OnTaskPressed() {
    if (task && task->taskComplete) CollectReward();
}

void TaskListDailyGiftBehavior::CollectReward() {
    if (!CanCollect("TaskListDailyGiftBehavior")) return;
    // Set before `ResetGiftTimer` runs, because the redraw in there reads the flag to show the row
    // as claimed.
    GIFT_CLAIMED_IN_THIS_SESSION = true;

    TaskManager& tasks = *TaskManager::Instance();
    // Kind and amount are read before the timer is reset and the cooldown begins, so neither call
    // can alter what is offered.
    const bool special = tasks.IsDailyGiftRewardSpecial();
    const MoneyValue gift = special ? tasks.GetSpecialGiftReward() : tasks.GetDailyGiftReward();
    AnalyticsManager::LogTaskFinished(EnumName(item->taskType), tasks.GetCurrentDailyGiftDayIndex() + 1);

    task->taskRewardCollected = true;
    collectButton->interactable = false;
    timerText->SetText("");
    StartRoutine(ResetGiftTimer());
    Game::Controller().StartDailyGiftCooldown();
    OfferGift(special, gift);
}

Routine TaskListDailyGiftBehavior::ResetGiftTimer() {
    TaskManager::Instance()->ResetDailyGiftTimer();
    UpdateUI();
    co_await Seconds(COUNTDOWN_RESTART_DELAY);
    // The countdown ended if it had reached "Ready", so it has to be started again; if it is still
    // running, this call does nothing.
    StartTimer();
}

void TaskListDailyGiftBehavior::OfferGift(bool special, MoneyValue gift) const {
    const auto reward = std::make_shared<RewardItem>(gift);
    reward->canDoubleWithAd = true;
    reward->rewardTitle = "Daily Gift!";
    reward->rewardTypeForAnalytics = "DailyGift";
    reward->icon = special ? dailyGiftSpecial : dailyGiftNormal;
    // A special gift keeps the multiplier that `RewardItem` starts with.
    if (!special) reward->rewardAdMultiplier = GameEconomy::AD_MULTIPLIER_DAILY_GIFT_REWARD;
    CollectRewardDialog::SetRewardItem(reward);
    CollectRewardDialog::Show();
}

}  // namespace henvale
