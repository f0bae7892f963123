/*
 * Keeps the saved task list in line with the task table and works out which task of each type is
 * current. CheckForNewTasks repairs the list, refreshes each task from its row, then lets
 * GetLatestTasks rebuild latestTasks. Task ids double as indexes into both the table and the list,
 * which is why the repair comes first. latestTasks points into the table, so the table's rows must
 * stay where they are while it is in use.
 */
#include "core/records/TaskSaveData.h"

#include <algorithm>

#include "core/data/Rows.h"
#include "platform/device/Log.h"
#include "ui/dialogs/ErrorDialog.h"

namespace henvale {
namespace {

// One slot for each task type. The slot constants in the header must stay below this count.
constexpr int TASK_SLOT_COUNT = EnumCount<TaskData::TaskType>();

/// Logs a problem, and shows it too in debug mode.
void Report(LogLevel level, const std::string& text) {
    // The text goes in as an argument, so braces inside it aren't read as format fields.
    Log::Write(level, "{}", fmt::make_format_args(text));
    ErrorDialog::Error(text);
}

void NoteRepair(const std::string& text) {
    // Notes pile up in publicErrorString, which RepairTasksList clears at the start of a pass.
    Log::Info("{}", text);
    *ErrorDialog::publicErrorString += "\n " + text;
}

}  // namespace

TaskSaveData::TaskSaveData(const TaskTable& taskDataList) {
    StartNewGame(taskDataList, true);
}

void TaskSaveData::StartNewGame(const TaskTable& taskDataList, bool resetTasks) {
    // Without resetTasks the tasks keep their progress, and only the gift cycle and its timer
    // start over.
    if (resetTasks) tasks.clear();
    dailyGiftDays = {};
    CheckForNewTasks(taskDataList);
    // Has to follow CheckForNewTasks: it finds the gift task through latestTasks, and with that
    // list empty it would set no time and no reminder.
    SetNextDailyGiftTime();
}

void TaskSaveData::CheckForNewTasks(const TaskTable& taskDataList) {
    // Ids must match their rows before the loop below uses them to look up definitions.
    RepairTasksList(taskDataList);
    for (Task& task : tasks) {
        if (const TaskData* data = RowAt(taskDataList, task.taskId)) task.UpdateData(*data);
    }
    GetLatestTasks(taskDataList);
}

void TaskSaveData::RepairTasksList(const TaskTable& taskDataList) {
    ErrorDialog::publicErrorString->clear();

    // With 12 saved tasks and 10 rows the surplus is 2 and the last two are dropped. With 8 saved
    // tasks it is -2, and tasks for rows 8 and 9 are appended.
    const int surplus = Count(tasks) - Count(taskDataList);
    if (surplus > 0) {
        tasks.resize(taskDataList.size());
        const std::string text =
            fmt::format("WARNING TaskSaveData.RepairTasksList: Removed Items from tasks list: {}", surplus);
        Log::Warning("{}", text);
        ErrorDialog::publicErrorString = text;
    } else if (surplus < 0) {
        while (tasks.size() < taskDataList.size()) tasks.emplace_back(taskDataList[tasks.size()]);
        NoteRepair(fmt::format("TaskSaveData.RepairTasksList. Found {} new tasks.", -surplus));
    }

    // Both lists now have the same length, so `i` is valid in each.
    for (int i = 0; i < Count(tasks); ++i) {
        const TaskData& data = taskDataList[i];
        if (tasks[i].taskId != data.taskId) {
            NoteRepair(fmt::format(
                "WARNING TaskSaveData.RepairTasksList: Recreated Task for tasks[{}] due to invalid taskId: {}", i,
                tasks[i].taskId));
            // The new task takes its id, target and title from the row. Only the two flags are
            // carried over, so a collected reward stays collected, while currentLevel starts at 0.
            Task recreated(data);
            recreated.taskComplete = tasks[i].taskComplete;
            recreated.taskRewardCollected = tasks[i].taskRewardCollected;
            tasks[i] = recreated;
        }
        // A table row out of place is only noted; neither the row nor the task is changed for it.
        if (data.taskId != i) {
            *ErrorDialog::publicErrorString +=
                fmt::format("\n WARNING TaskSaveData.RepairTasksList: taskDataList[{}].taskId!= i", i);
        }
    }
}

void TaskSaveData::AddNewTask(const TaskData& taskData) {
    const int id = taskData.taskId;
    if (id < 0) {
        Log::Error("ERROR TaskSaveData.AddNewTask: Invalid id for given taskData: {}", id);
    } else if (std::ranges::count(tasks, id, &Task::taskId) > 0) {
        // An id already in the list leaves it untouched.
        Log::Warning("WARNING TaskSaveData.AddNewTask given taskData.taskId already exists in the tasks List!");
    } else if (id != Count(tasks)) {
        const std::string text = fmt::format(
            "ERROR TaskSaveData.AddNewTask: Tried to add a task with an invalid taskId: {} != tasks.Count", id);
        Report(LogLevel::ERROR, text);
        ErrorDialog::publicErrorString = text;
    } else {
        // Reached only when the id equals the current count, so a list of 10 accepts just id 10
        // and ids keep matching indexes.
        tasks.emplace_back(taskData);
    }
}

Task* TaskSaveData::GetTaskWithId(int id) {
    // The id is used directly as an index. The pointer refers into `tasks`, so adding tasks or
    // repairing the list can invalidate it.
    Task* task = RowAt(tasks, id);
    if (!task) Log::Error("ERROR TaskSaveData.GetTaskWithId: invalid id: {}", id);
    return task;
}

std::string TaskSaveData::CountTasksDuplicateIds() const {
    std::string text;
    int duplicates = 0;
    for (int i = 0; i < Count(tasks); ++i) {
        // Each entry counts itself, so 1 means unique. Every member of a group is listed: ids 3, 3
        // and 5 give a total of 2.
        if (std::ranges::count(tasks, tasks[i].taskId, &Task::taskId) == 1) continue;
        text += fmt::format("duplicateIndex: {}. taskId: {}. \n", i, tasks[i].taskId);
        ++duplicates;
    }
    return text + fmt::format(". Total duplicates: {}", duplicates);
}

const std::vector<const TaskData*>& TaskSaveData::GetLatestTasks(const TaskTable& taskDataList) {
    Log::Info("TaskSaveData.GetLatestTasks...");
    // Starts from empty slots, so a type whose tasks are all collected ends up null.
    latestTasks.assign(TASK_SLOT_COUNT, nullptr);
    for (const Task& task : tasks) {
        if (task.taskRewardCollected) continue;
        const TaskData* data = RowAt(taskDataList, task.taskId);
        if (!data) {
            Report(LogLevel::ERROR,
                   fmt::format("ERROR TaskSaveData.GetLatestTasks: Found task with invalid id: {}. "
                               "taskDataList.Length: {}. This should never happen. Skipping this one...",
                               task.taskId, taskDataList.size()));
            continue;
        }
        const TaskData** slot = RowAt(latestTasks, GetLatestTaskIdFromTaskType(data->taskType));
        // A type without a slot gives index -1, for which RowAt returns null.
        if (!slot) continue;
        const int orderToBeat = *slot ? (*slot)->orderInTaskStack : TaskData::NEVER_CURRENT_ORDER;
        // The lowest order among uncollected tasks wins: if order 2 is collected and 3 and 5 are
        // open, 3 is current. On a tie the earlier task stays.
        if (data->orderInTaskStack < orderToBeat) *slot = data;
    }
    // The gift's slot falls back to row 0 even when its reward has been collected, so the gift
    // task can still be found and reopened for the next day.
    if (!latestTasks[DAILY_GIFT_TASK_INDEX]) latestTasks[DAILY_GIFT_TASK_INDEX] = RowAt(taskDataList, 0);
    return latestTasks;
}

Task* TaskSaveData::GetLatestTask(TaskData::TaskType type) {
    if (latestTasks.empty()) {
        const std::string text =
            "WARNING TaskSaveData.GetLatestTask: latestTasks list is null. No tasks left? Or more likely a critical "
            "bug!";
        Log::Warning("{}", text);
        ErrorDialog::Error(text + ".");
        return nullptr;
    }
    const int slot = GetLatestTaskIdFromTaskType(type);
    if (!IsValidIndex(latestTasks, slot)) {
        Log::Error("ERROR TaskSaveData.GetLatestTask: given latestTaskIndex invalid: {}", slot);
        return nullptr;
    }
    const TaskData* data = latestTasks[slot];
    // A type that has run out of tasks is an ordinary case, so it returns null without a log
    // entry.
    if (!data) return nullptr;
    Task* task = RowAt(tasks, data->taskId);
    if (!task) {
        Log::Error(
            "ERROR TaskSaveData.GetLatestTask: latestTasks[latestTaskId].data has an invalid index of {} while "
            "tasks.Count:{}",
            data->taskId, tasks.size());
    }
    return task;
}

const TaskData* TaskSaveData::GetDailyGiftTaskData(const TaskTable& taskDataList) {
    // Rebuilds all of latestTasks, not just the gift's slot.
    return GetLatestTasks(taskDataList)[DAILY_GIFT_TASK_INDEX];
}

bool TaskSaveData::IsAnyTaskComplete(bool skipDailyGift) const {
    if (latestTasks.empty()) {
        Log::Warning(
            "WARNING TaskSaveData.IsAnyTaskComplete: latestTasks is null. Something is broken. Probably tasks list is "
            "null?");
    }
    // Looks only at the current tasks. An empty list gives false after the warning above.
    return std::ranges::any_of(latestTasks, [&](const TaskData* data) {
        if (!data || (skipDailyGift && data->taskType == TaskData::TaskType::DAILY_GIFT)) return false;
        const Task* task = RowAt(tasks, data->taskId);
        if (!task) Log::Warning("task null with id :{}", data->taskId);
        return task && task->taskComplete;
    });
}

int TaskSaveData::GetLatestTaskIdFromTaskType(TaskData::TaskType type) {
    using enum TaskData::TaskType;
    switch (type) {
        case DAILY_GIFT: return DAILY_GIFT_TASK_INDEX;
        case CHICKEN: return CHICKEN_TASK_INDEX;
        case EGG_SALES: return EGG_TASK_INDEX;
        case GOLD: return GOLD_TASK_INDEX;
        case ROOM: return ROOM_TASK_INDEX;
        case SPECIAL_MISSION: return MISSION_TASK_INDEX;
        case ROASTS: return ROAST_TASK_INDEX;
        case BUY_CHICKEN: return BUY_CHICKEN_TASK_INDEX;
    }
    // Reached by a value that no case handles. Callers must check the -1 before indexing, as
    // GetLatestTask does with IsValidIndex.
    Log::Error("ERROR TaskSaveData.GetLatestTaskIdFromTaskType: Could not find index for given type {}",
               EnumName(type));
    return -1;
}

}  // namespace henvale
