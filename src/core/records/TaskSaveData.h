#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/TaskData.h"
#include "core/records/Task.h"
#include "platform/device/DateTime.h"

namespace henvale {

/// The standing tasks, the current one of each type, and the daily gift's cycle.
struct TaskSaveData {
    using TaskTable = std::vector<TaskData>;

    /// The slots of `latestTasks`.
    static constexpr int DAILY_GIFT_TASK_INDEX = 0;
    static constexpr int CHICKEN_TASK_INDEX = 1;
    static constexpr int EGG_TASK_INDEX = 2;
    static constexpr int GOLD_TASK_INDEX = 3;
    static constexpr int ROOM_TASK_INDEX = 4;
    static constexpr int MISSION_TASK_INDEX = 5;
    static constexpr int ROAST_TASK_INDEX = 6;
    static constexpr int BUY_CHICKEN_TASK_INDEX = 7;

    static constexpr int DAILY_GIFT_CYCLE_DAYS = 7;

    /// One for each row of the task table, at the index of its id.
    std::vector<Task> tasks;
    /// UTC.
    DateTime nextDailyGiftDateTime;
    /// The days of the running cycle that have been claimed.
    std::array<bool, DAILY_GIFT_CYCLE_DAYS> dailyGiftDays{};

    /// The current task of each type; null where a type has run out. Not saved: empty until `GetLatestTasks`.
    std::vector<const TaskData*> latestTasks;

    TaskSaveData() = default;
    /// Starts every task and the gift cycle, and schedules the gift's reminder. The table must outlive the record.
    explicit TaskSaveData(const TaskTable& taskDataList);

    // The list
    void StartNewGame(const TaskTable& taskDataList, bool resetTasks);
    /// Brings a loaded record into line with the table.
    void CheckForNewTasks(const TaskTable& taskDataList);
    void AddNewTask(const TaskData& taskData);
    Task* GetTaskWithId(int id);
    int GetTasksCount() const { return static_cast<int>(tasks.size()); }
    std::string CountTasksDuplicateIds() const;

    // The current tasks
    /// Rebuilds `latestTasks`. Until then a collected task keeps its slot.
    const std::vector<const TaskData*>& GetLatestTasks(const TaskTable& taskDataList);
    Task* GetLatestTask(TaskData::TaskType type);
    const TaskData* GetDailyGiftTaskData(const TaskTable& taskDataList);
    bool IsAnyTaskComplete(bool skipDailyGift) const;

    // Progress: a report reaches the current task of its type and the matching tasks of the running daily quest.
    void AddToLatestTaskProgress(TaskData::TaskType type, int howMuchToAdd);
    void SetProgress(const TaskTable& taskDataList, TaskData::TaskType type, int setAmount,
                     bool calledFromTaskView = false);
    void SetChickenProgress(const TaskTable& taskDataList, bool calledFromTasksView);
    void AddToChickenProgress(int howMuchToAdd, int chickId);

    // The daily gift
    /// The next day of the cycle, 0 to 6, which `setDayDone` claims. A finished cycle starts again.
    int DailyGiftDayDone(bool setDayDone);
    bool IsDailyGiftReady();
    /// The gift row's status text. Completes the gift's task once its time has come.
    std::string CheckDailyGiftTime();
    void SetNextDailyGiftTime();
    /// Negative once the gift is due.
    TimeSpan DailyGiftTimeLeft() const;
    void ResetDailyTask();

private:
    void RepairTasksList(const TaskTable& taskDataList);
    static int GetLatestTaskIdFromTaskType(TaskData::TaskType type);
};

}  // namespace henvale
