/*
 * Runs the daily gift's timer and its seven-day cycle. SetNextDailyGiftTime reopens the gift task,
 * sets the due time and schedules the reminder; CheckDailyGiftTime moves the task forward once
 * that time has passed. IsDailyGiftReady only reads the completion flag, so the passing of time
 * alone doesn't make it true. The task is found through latestTasks, which must be filled first.
 */
#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/ItemDatabase.h"
#include "core/records/GameState.h"
#include "core/records/TaskSaveData.h"
#include "platform/device/Log.h"
#include "platform/services/Notifications.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {
namespace {

/// A little under a day, so that someone who plays at the same hour every day always finds it ready.
constexpr TimeSpan DAILY_GIFT_INTERVAL = TimeSpan::FromHours(23.5);

Task* FindGiftTask(TaskSaveData& record, const char* caller) {
    Task* gift = record.GetLatestTask(TaskData::TaskType::DAILY_GIFT);
    if (!gift) Log::Error("TaskSaveData.{}: can't find DailyGift task", caller);
    return gift;
}

void ScheduleReminder(TimeSpan delay) {
    Notifications::Get().Schedule({.id = GameController::NOTIFICATION_ID_DAILY_GIFT,
                                   .title = "🐓 Daily Gift 🐓",
                                   .text = "🎁 Come claim your Daily Gift! It's waiting... 🎁",
                                   .ticker = "Ticker",
                                   .vibrate = true,
                                   .light = true,
                                   .smallIcon = Notification::Icon::STAR,
                                   .smallIconColor = {0, 0.5f, 0, 1},
                                   .largeIcon = "app_icon"},
                                  delay);
}

}  // namespace

int TaskSaveData::DailyGiftDayDone(bool setDayDone) {
    // The first unclaimed day, or 7 when all are claimed. With days 0 to 2 claimed the result is
    // 3.
    int day = static_cast<int>(std::ranges::find(dailyGiftDays, false) - dailyGiftDays.begin());
    // Claiming day 0 also clears any later days still marked. A finished cycle is cleared even
    // when the caller only asks.
    if (day == DAILY_GIFT_CYCLE_DAYS || (day == 0 && setDayDone)) {
        dailyGiftDays = {};
        day = 0;
    }
    if (setDayDone) dailyGiftDays[day] = true;
    return day;
}

bool TaskSaveData::IsDailyGiftReady() {
    const Task* gift = FindGiftTask(*this, "IsDailyGiftReady");
    return gift && gift->taskComplete;
}

std::string TaskSaveData::CheckDailyGiftTime() {
    Task* gift = FindGiftTask(*this, "CheckDailyGiftTime");
    if (!gift) return "Error";
    const GameController* game = GameController::InstanceOrNull();
    // Checked before the timer, so a gift on cooldown isn't completed here.
    if (game && game->gameState->cheatPrevention.DailyGiftOnCooldown()) return "Cooldown";
    if (gift->taskRewardCollected) return "Loading...";
    if (!gift->taskComplete) {
        const TimeSpan timeLeft = DailyGiftTimeLeft();
        // Exactly zero still shows as a time; the gift is due only when the difference is
        // negative.
        if (timeLeft >= TimeSpan::Zero()) return StringFormatUtility::DigitalTime(timeLeft);
        gift->AddToProgress(1);
    }
    return "Ready";
}

void TaskSaveData::SetNextDailyGiftTime() {
    Task* gift = FindGiftTask(*this, "SetNextDailyGiftTime");
    if (!gift) return;
    // Must come before SetProgress, which refuses a task that is both complete and collected.
    gift->taskRewardCollected = false;
    gift->SetProgress(0, true);
    // A gift claimed at 20:00 is due again at 19:30 the next day.
    nextDailyGiftDateTime = DateTime::UtcNow() + DAILY_GIFT_INTERVAL;
    ScheduleReminder(DAILY_GIFT_INTERVAL);
}

TimeSpan TaskSaveData::DailyGiftTimeLeft() const {
    return nextDailyGiftDateTime - DateTime::UtcNow();
}

void TaskSaveData::ResetDailyTask() {
    Log::Warning("TaskSaveData.ResetDailyTask: Inserting daily gift TaskData to latestTasks");
    latestTasks.insert(latestTasks.begin(), &ItemDatabase::Get().taskDataObjects.front());
}

}  // namespace henvale
