/*
 * Passes the daily gift questions on to the saved task record and supplies the amounts for a
 * claimed gift. Each method fetches the record through `Record`, and a missing one gives a neutral
 * answer such as null, false or zero. Asking for a reward is not a plain query: it calls
 * `DailyGiftDayDone` with true, where `GetCurrentDailyGiftDayIndex` passes false.
 */
#include "core/controller/Game.h"
#include "progression/tasks/TaskManager.h"

namespace henvale {

const TaskData* TaskManager::GetDailyGiftTaskData() {
    TaskSaveData* record = Record();
    return record ? record->GetDailyGiftTaskData(_itemDatabase->taskDataObjects) : nullptr;
}

int TaskManager::GetCurrentDailyGiftDayIndex() {
    TaskSaveData* record = Record();
    return record ? record->DailyGiftDayDone(false) : 0;
}

bool TaskManager::IsDailyGiftRewardSpecial() {
    return IsDailyGiftRewardSpecial(GetCurrentDailyGiftDayIndex());
}

bool TaskManager::IsDailyGiftRewardSpecial(int dayIndex) const {
    // Day indexes start at 0, hence the + 1. In a cycle of 7 days the special one would be index
    // 6.
    return _initialized && dayIndex + 1 == TaskSaveData::DAILY_GIFT_CYCLE_DAYS;
}

MoneyValue TaskManager::GetSpecialGiftReward() {
    if (TaskSaveData* record = Record()) record->DailyGiftDayDone(true);
    return GameEconomy::SpecialDailyGiftReward();
}

MoneyValue TaskManager::GetDailyGiftReward() {
    TaskSaveData* record = Record();
    if (!record) return {};
    const int day = record->DailyGiftDayDone(true);
    // Uses the day already returned instead of asking again, so the test and the amount rest on
    // the same day. The special day gives an empty value here, and its amount comes from
    // `GetSpecialGiftReward`.
    return IsDailyGiftRewardSpecial(day) ? MoneyValue() : GameEconomy::NormalDailyGiftReward(static_cast<float>(day));
}

TimeSpan TaskManager::DailyGiftTimeLeft() const {
    const TaskSaveData* record = Record();
    return record ? record->DailyGiftTimeLeft() : TimeSpan::Zero();
}

// True when less than `minutes` remain: for 30, a wait of 29.5 minutes passes and one of exactly
// 30 does not. With no record the time left is zero, so any positive limit passes.
bool TaskManager::DailyGiftTimeLeft(float minutes) const {
    return DailyGiftTimeLeft().TotalMinutes() < minutes;
}

std::string TaskManager::GetDailyGiftTime() {
    TaskSaveData* record = Record();
    return record ? record->CheckDailyGiftTime() : "Error";
}

bool TaskManager::IsDailyGiftReady() {
    TaskSaveData* record = Record();
    return record && record->IsDailyGiftReady();
}

void TaskManager::ResetDailyGiftTimer() {
    if (TaskSaveData* record = Record()) record->SetNextDailyGiftTime();
}

}  // namespace henvale
