/*
 * Passes progress reports on to the tasks they concern: the matching tasks of the running daily
 * quests, and the one current standing task of the type. Some reports add to the progress, while
 * others set it to a total. The standing task comes from latestTasks, so GetLatestTasks must have
 * run before; later tasks of the same type gain nothing until they become current.
 */
#include "core/data/ItemDatabase.h"
#include "core/records/TaskSaveData.h"
#include "platform/device/Log.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/tasks/TaskManager.h"

namespace henvale {
namespace {

using TaskType = TaskData::TaskType;
using Specification = TaskData::TaskSpecification;

/// The tasks of that type in the running daily quests.
std::vector<Task*> QuestTasks(TaskType type, const char* caller) {
    if (DailyQuestManager* quests = DailyQuestManager::Instance()) return quests->GetTasksWithMatchingTypes(type);
    Log::Error("{} unexpected error. Stacktrace: there is no DailyQuestManager", caller);
    // An empty list makes the callers' loops do nothing, and the standing task still gets its
    // report.
    return {};
}

const TaskData* QuestTaskData(const Task& task) {
    // A quest task's id is a row of dailyQuestTasks. The same number in the standing table is a
    // different task.
    return RowAt(ItemDatabase::Get().dailyQuestTasks, task.taskId);
}

int CountChickens(Specification wanted) {
    TaskManager* manager = TaskManager::Instance();
    if (!manager) return 0;
    using enum TaskData::TaskSpecification;
    // NONE counts every chicken, and a listed colour sets just its own flag. A new colour needs a
    // line here, or no flag is set for it.
    return manager->CountChickens({.countAll = wanted == NONE,
                                   .green = wanted == GREEN,
                                   .red = wanted == RED,
                                   .blue = wanted == BLUE,
                                   .brown = wanted == BROWN,
                                   .white = wanted == WHITE,
                                   .golden = wanted == GOLDEN,
                                   .silver = wanted == SILVER,
                                   .platinum = wanted == PLATINUM,
                                   .ruby = wanted == RUBY,
                                   .emerald = wanted == EMERALD,
                                   .diamond = wanted == DIAMOND});
}

/// A task that names no colour has the white chicken's code, so only its definition tells that any chicken will do.
bool WantsChicken(const Task& task, const TaskData* data, int chickId) {
    if (data && data->taskSpecification == Specification::NONE) return true;
    // Both codes are turned into specifications before comparing, so what has to match is the
    // colour, not the code. This also serves when the definition is missing.
    const Specification wanted = TaskData::GetTaskSpecificationById(task.chickenId);
    return wanted == Specification::NONE || wanted == TaskData::GetTaskSpecificationById(chickId);
}

}  // namespace

void TaskSaveData::AddToLatestTaskProgress(TaskType type, int howMuchToAdd) {
    // GetLatestTask returns null when the type has run out; the quest tasks below are still
    // updated.
    if (Task* current = GetLatestTask(type)) current->AddToProgress(howMuchToAdd);
    for (Task* task : QuestTasks(type, "AddToLatestTaskProgress")) task->AddToProgress(howMuchToAdd);
}

void TaskSaveData::SetProgress(const TaskTable& taskDataList, TaskType type, int setAmount, bool calledFromTaskView) {
    // The amount is a total, not a step: reporting 7 and then 9 leaves 9, not 16.
    for (Task* task : QuestTasks(type, "SetProgress")) task->SetProgress(setAmount, calledFromTaskView);

    Task* current = GetLatestTask(type);
    if (!current) return;
    // The table serves only to check the id here; the progress is set on the task itself.
    if (IsValidIndex(taskDataList, current->taskId)) {
        current->SetProgress(setAmount, calledFromTaskView);
    } else {
        Log::Error("ERROR TaskSaveData.SetProgress: t.TaskId invalid: {}", current->taskId);
    }
}

void TaskSaveData::SetChickenProgress(const TaskTable& taskDataList, bool calledFromTasksView) {
    const auto recount = [&](Task& task, const TaskData* data) {
        if (data) {
            // Counts afresh each time, so repeated calls don't add up. If fewer chickens match
            // than before, progress drops, and a complete task with its reward uncollected can
            // reopen.
            task.SetProgress(CountChickens(data->taskSpecification), calledFromTasksView);
        } else {
            Log::Error("ERROR TaskSaveData.SetChickenProgress: t.TaskId invalid: {}", task.taskId);
        }
    };
    // Quest tasks and the standing task get their definitions from different tables, so each call
    // passes its own row.
    for (Task* task : QuestTasks(TaskType::CHICKEN, "SetChickenProgress")) recount(*task, QuestTaskData(*task));
    if (Task* current = GetLatestTask(TaskType::CHICKEN)) recount(*current, RowAt(taskDataList, current->taskId));
}

void TaskSaveData::AddToChickenProgress(int howMuchToAdd, int chickId) {
    for (Task* task : QuestTasks(TaskType::BUY_CHICKEN, "AddToChickenProgress")) {
        // A task that wants a red chicken ignores a white one, while a task without a colour
        // accepts both.
        if (WantsChicken(*task, QuestTaskData(*task), chickId)) task->AddToProgress(howMuchToAdd);
    }
    Task* current = GetLatestTask(TaskType::BUY_CHICKEN);
    // The direct index is valid only because `current` is tested first: GetLatestTask returns a
    // task only after finding a row in that same slot.
    if (current && WantsChicken(*current, latestTasks[BUY_CHICKEN_TASK_INDEX], chickId)) {
        current->AddToProgress(howMuchToAdd);
    }
}

}  // namespace henvale
