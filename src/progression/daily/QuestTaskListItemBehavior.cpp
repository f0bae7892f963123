/*
 * Ties a list row to one daily-quest task and its table row, then draws the progress and a label.
 */
#include "progression/daily/QuestTaskListItemBehavior.h"

#include "core/records/Task.h"
#include "platform/graphics/Text.h"
#include "progression/daily/DailyQuestManager.h"

namespace henvale {

void QuestTaskListItemBehavior::SetItem(Task& questTask) {
    // The row keeps this pointer, so it must be rebuilt or removed before the quest's tasks are
    // replaced.
    task = &questTask;
    item = DailyQuestManager::Instance()->GetDailyQuestTaskData(questTask.taskId);
    UpdateUI();
}

void QuestTaskListItemBehavior::UpdateUI() {
    if (!HasTask("QuestTaskListItemBehavior")) return;
    ShowProgress();
    HandleTaskTypeInUpdateUI();
}

void QuestTaskListItemBehavior::HandleTaskTypeInUpdateUI() {
    taskProgressLabel->SetText(task->taskComplete ? "COMPLETE" : ProgressText());
}

}  // namespace henvale
