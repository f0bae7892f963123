#pragma once

#include <string>
#include <vector>

#include "core/records/Task.h"
#include "platform/device/DateTime.h"

namespace henvale {

struct DailyQuestData;

/// A few randomly drawn tasks that together earn a timed boost.
/// It goes from drawn to active, complete, rewarded (still active while the boost lasts) and retired.
struct DailyQuest {
    int dailyQuestId = 0;
    bool rewardGiven = false;
    bool questComplete = false;
    /// Both UTC.
    DateTime dailyQuestStartTime;
    DateTime rewardStartTime;
    bool rewardedAdWatched = false;
    /// Their ids are rows of `dailyQuestTasks`. A re-roll replaces them, so do not keep pointers to them.
    std::vector<Task> tasks;
    bool questActive = false;

    DailyQuest() = default;
    DailyQuest(int id, int itemsToComplete) { Init(id, itemsToComplete); }

    void StartQuest();
    /// Marks a task of a running quest complete. False when the quest has no such task or is not running.
    bool SetTaskCompletion(int taskId);
    /// Completes the quest when all its tasks are done, and returns whether it is complete.
    bool CheckDailyQuestCompletion();
    void SetAsRewardGiven();
    void SetAsComplete() { questComplete = true; }
    void SetAsInactive() { questActive = false; }

    /// Re-rolls a running quest whose time is up.
    void UpdateData(const DailyQuestData& data);
    /// Makes it a fresh, inactive quest with newly drawn tasks.
    void ResetAndUpdateDailyQuest(const DailyQuestData& data);

    /// How long the reward lasts, counting the ad's multiplier when one was watched.
    float RewardHours(const DailyQuestData& data) const;

    int CompletedTasksCount() const;
    int TasksToCompleteCount() const;
    /// Such as "1/3".
    std::string TasksCompletedOutOfMaxAsString() const;

private:
    void Init(int id, int itemsToComplete);
    bool HasTasks(const char* caller) const;
};

}  // namespace henvale
