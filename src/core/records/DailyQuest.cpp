/*
 * Moves one daily quest through its flags, from a fresh draw of tasks to a collected reward.
 * Marking a task does not complete the quest: CheckDailyQuestCompletion has to run afterwards to
 * turn finished tasks into a finished quest. Starting and rewarding each stamp a UTC time, from
 * which the reset deadline and the end of the boost are measured.
 */
#include "core/records/DailyQuest.h"

#include <algorithm>

#include "core/data/DailyQuestData.h"
#include "core/data/TaskData.h"
#include "core/economy/GameEconomy.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "progression/daily/DailyQuestManager.h"

namespace henvale {

void DailyQuest::Init(int id, int itemsToComplete) {
    dailyQuestId = id;
    questActive = rewardedAdWatched = rewardGiven = questComplete = false;
    tasks.clear();

    DailyQuestManager* manager = DailyQuestManager::Instance();
    if (!manager) {
        Log::Error("DailyQuest.Init: DailyQuestManager.Instance is null");
        questComplete = rewardGiven = true;  // So that it never runs.
        return;
    }
    for (const TaskData* data : manager->GetDailyQuestTasks(itemsToComplete)) tasks.emplace_back(*data);
}

void DailyQuest::StartQuest() {
    // A running quest keeps its start time, so calling this again does not push back its deadline.
    if (questActive) return;
    questActive = true;
    rewardedAdWatched = rewardGiven = questComplete = false;
    dailyQuestStartTime = DateTime::UtcNow();
}

// A task that was already complete also returns true.
bool DailyQuest::SetTaskCompletion(int taskId) {
    if (!questActive || questComplete || !HasTasks("SetTaskCompletion")) return false;
    const auto task = std::ranges::find(tasks, taskId, &Task::taskId);
    if (task == tasks.end()) return false;
    task->taskComplete = true;
    return true;
}

bool DailyQuest::CheckDailyQuestCompletion() {
    // all_of is true for an empty list, so without the HasTasks check a quest with no tasks would
    // count as complete.
    if (!questComplete && HasTasks("CheckDailyQuestCompletion")) {
        questComplete = std::ranges::all_of(tasks, &Task::taskComplete);
    }
    return questComplete;
}

void DailyQuest::SetAsRewardGiven() {
    rewardGiven = true;
    rewardStartTime = DateTime::UtcNow();
}

void DailyQuest::UpdateData(const DailyQuestData& data) {
    // With 24 hours until reset, a quest is overdue from exactly 24 hours after its start. A quest
    // that never started has a meaningless start time, which the questActive test keeps out. A
    // complete one is spared so that its reward can still be collected.
    const bool overdue = (DateTime::UtcNow() - dailyQuestStartTime).TotalHours() >= data.hoursUntilReset;
    if (overdue && questActive && !questComplete) ResetAndUpdateDailyQuest(data);
}

void DailyQuest::ResetAndUpdateDailyQuest(const DailyQuestData& data) {
    // The old start times remain until StartQuest and SetAsRewardGiven overwrite them.
    Init(data.databaseId, data.itemsNeededForCompletion);
}

float DailyQuest::RewardHours(const DailyQuestData& data) const {
    return data.rewardEffectTime * (rewardedAdWatched ? GameEconomy::AD_MULTIPLIER_DAILY_QUEST_REWARD : 1.0f);
}

int DailyQuest::CompletedTasksCount() const {
    return HasTasks("CompletedTasksCount") ? static_cast<int>(std::ranges::count(tasks, true, &Task::taskComplete)) : 0;
}

int DailyQuest::TasksToCompleteCount() const {
    return HasTasks("TasksToCompleteCount") ? Count(tasks) : 0;
}

std::string DailyQuest::TasksCompletedOutOfMaxAsString() const {
    return fmt::format("{}/{}", CompletedTasksCount(), TasksToCompleteCount());
}

bool DailyQuest::HasTasks(const char* caller) const {
    if (tasks.empty()) Log::Error("{}: invalid tasks list", caller);
    return !tasks.empty();
}

}  // namespace henvale
