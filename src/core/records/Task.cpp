/*
 * Tracks one task's progress towards its target and reports it to the managers. AddToProgress and
 * SetProgress both end in MoveTo, which caps the level, sets the completion flag and then
 * notifies. UpdateData refreshes what comes from the definition and leaves progress alone.
 */
#include "core/records/Task.h"

#include <algorithm>

#include "core/data/TaskData.h"
#include "core/records/Saturate.h"
#include "platform/device/Log.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/tasks/TaskManager.h"

namespace henvale {

// The id is set first because UpdateData refuses a definition with another id.
Task::Task(const TaskData& data) : taskId(data.taskId) {
    UpdateData(data);
}

void Task::UpdateData(const TaskData& data) {
    if (data.taskId != taskId) {
        Log::Error("ERROR Task.UpdateData: Tried to update data with a different id TaskData object");
        return;
    }
    numLevels = data.NumLevels();
    isDailyQuestTask = data.dailyQuestTask;
    chickenId = data.GetChickenId();
    // Comes last, since the title is built from numLevels and chickenId.
    UpdateTitle(data);
}

void Task::UpdateTitle(const TaskData& data) {
    using enum TaskData::TaskType;
    switch (data.taskType) {
        case GOLD: title = fmt::format("Gain {} gold", TaskManager::TaskIntegerFormat(numLevels)); break;
        case EGG_SALES: title = fmt::format("Sell {} eggs", TaskManager::TaskIntegerFormat(numLevels)); break;
        case SPECIAL_MISSION: title = fmt::format("Complete {} mission", numLevels); break;
        case ROASTS: title = fmt::format("Get {} roasts", numLevels); break;
        default: title = data.title;
    }
    // Runs after the switch so that it replaces whatever title the task type gave.
    if (data.taskSpecification == TaskData::TaskSpecification::CURRENT_ROOM_BETTER_CHICKEN) {
        title = fmt::format("Buy {} {} chicken", numLevels, TaskData::ChickenColorAsString(chickenId));
    }
}

bool Task::AddToProgress(int levelsToAdd) {
    // A complete task takes no more progress; the warning appears only once its reward is
    // collected too.
    if (!taskComplete) {
        MoveTo(SaturatingAdd(currentLevel, levelsToAdd), false, false);
    } else if (taskRewardCollected) {
        Log::Warning(
            "WARNING Task.AddToProgress: Task already complete and collected. Why are we still calling AddToProgress?");
    }
    return taskComplete;
}

bool Task::SetProgress(int toLevel, bool calledFromTasksView) {
    // Only a task that is both complete and collected is locked. A complete one with its reward
    // waiting can fall back: with a target of 10, setting 4 makes it incomplete again.
    if (taskComplete && taskRewardCollected) {
        Log::Warning(
            "WARNING Task.SetProgress: Task already complete and collected. Why are we still calling SetProgress?");
    } else {
        MoveTo(toLevel, true, calledFromTasksView);
    }
    return taskComplete;
}

void Task::MoveTo(int level, bool setProgress, bool calledFromTasksView) {
    // Caps at the target but not at 0: 8 of 10 plus 5 is stored as 10 and completes the task. Both
    // fields are written before the managers are called, so they see the new state.
    currentLevel = std::min(level, numLevels);
    taskComplete = level >= numLevels;

    if (DailyQuestManager* quests = isDailyQuestTask ? DailyQuestManager::Instance() : nullptr) {
        if (taskComplete) quests->InformTaskIsComplete(taskId);
        quests->UpdateDailyQuestItemTasks();
    } else if (TaskManager* tasks = TaskManager::Instance(); tasks && taskComplete) {
        tasks->OnTaskComplete(taskId, setProgress, calledFromTasksView);
    }
}

float Task::GetProgress() const {
    // Guards the division against a target of 0, and shows a negative level as no progress.
    if (currentLevel <= 0 || numLevels <= 0) return 0;
    return static_cast<float>(currentLevel) / static_cast<float>(numLevels);
}

}  // namespace henvale
