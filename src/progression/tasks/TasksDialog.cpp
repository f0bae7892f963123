/*
 * Rebuilds the task rows from the task records each time the dialog opens or an update is asked
 * for. While it is open, the menu's button stays pressed and touch trails are off; closing undoes
 * both.
 */
#include "progression/tasks/TasksDialog.h"

#include "core/records/Task.h"
#include "platform/device/Log.h"
#include "progression/tasks/TaskListItemBehavior.h"
#include "progression/tasks/TaskManager.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/BottomMenu.h"

namespace henvale {

void TasksDialog::OnOpened() {
    DialogView::OnOpened();
    UpdateList();
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::TASKS, true);
    EffectController::Instance()->SetTouchTrailsEnabled(false);
}

void TasksDialog::OnClosed() {
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::TASKS, false);
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    DialogView::OnClosed();
}

void TasksDialog::UpdateList() {
    TaskListItemBehavior::RemoveRows(*listItemContainer);

    TaskManager& tasks = *TaskManager::Instance();
    const std::vector<const TaskData*> current = tasks.GetLatestTasks();
    // These reports come before the sort, so a task that they complete already stands among the
    // finished ones in this rebuild. Passing true tells the manager that the player is looking at
    // the list, so no tab needs lighting.
    tasks.SetChickenProgress(/*calledFromTasksView=*/true);
    tasks.SetRoomProgress(/*calledFromTasksView=*/true);

    for (const TaskData* data : tasks.CreateTaskListInOrderOfCompletion(current)) {
        if (tasks.GetTaskWithId(data->taskId)->taskId != data->taskId) {
            Log::Error("ERROR TaskView.UpdateList: TaskData.taskId != Task.taskId! Should not happen.");
        }
        if (data->taskType == TaskData::TaskType::DAILY_GIFT) continue;
        Instantiate(listItemPrefab, listItemContainer).Get<TaskListItemBehavior>()->SetItem(data);
    }
}

void TasksDialog::UpdateListSoon() {
    StartRoutine(UpdateListAtEndOfFrame());
}

Routine TasksDialog::UpdateListAtEndOfFrame() {
    // Rebuilding removes every row, so it waits until the button handler of the row that asked has
    // returned.
    co_await EndOfFrame();
    UpdateList();
}

}  // namespace henvale
