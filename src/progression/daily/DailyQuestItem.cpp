/*
 * Shows or hides the quest button and ties each progress bar to a task of the active quest. The
 * bars point straight into the quest's task list, so the button has to be hidden before those
 * tasks are replaced. Later progress updates reread the same tasks without binding them again.
 */
#include "progression/daily/DailyQuestItem.h"

#include "core/records/DailyQuest.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "progression/daily/DailyQuestDialog.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/daily/QuestTaskProgressItemBehavior.h"

namespace henvale {

void DailyQuestItem::Awake() {
    ClaimInstance();
    Show(false);
}

void DailyQuestItem::Show(bool show) {
    // The first call goes through whatever state the scene left the icon in. After that, a repeat
    // does nothing, so binding a new quest takes `Show(false)` and then `Show(true)`.
    if (std::exchange(_doneFirstShow, true) && show == iconContainer->IsActiveSelf()) return;
    Object().Get<Button>()->interactable = show;
    iconContainer->SetActive(show);
    particleObject->SetActive(show);
    for (QuestTaskProgressItemBehavior* bar : taskProgressItems) {
        // Lets go of the old tasks even when showing, so a bar that the new quest doesn't need
        // keeps no stale pointer.
        bar->currentTask = nullptr;
        bar->Object().SetActive(false);
    }
    if (show) {
        ShowActiveQuest();
    } else {
        notificationMarker->SetActive(false);
    }
}

void DailyQuestItem::ShowActiveQuest() {
    DailyQuestManager* quests = DailyQuestManager::Instance();
    const DailyQuest* quest = quests ? quests->GetActiveDailyQuest() : nullptr;
    if (!quest) return;
    UpdateTaskCounter(quest);
    for (int i = 0; i < Count(quest->tasks); ++i) {
        // With 4 tasks and 3 bars, the first three are shown and the fourth is left out after an
        // error line.
        if (!IsValidIndex(taskProgressItems, i)) {
            Log::Error("DailyQuestItem.Show: Ran out of taskProgressItems. Add more!");
            break;
        }
        QuestTaskProgressItemBehavior& bar = *taskProgressItems[i];
        if (const TaskData* data = quests->GetDailyQuestTaskData(quest->tasks[i].taskId))
            bar.SetTaskImage(data->taskSprite);
        bar.currentTask = &quest->tasks[i];
        bar.UpdateItemProgress();
        bar.Object().SetActive(true);
    }
    questProgressPanel->SetActive(true);
}

void DailyQuestItem::UpdateTaskCounter(const DailyQuest* quest) {
    if (quest && taskCounterText) taskCounterText->SetText(quest->TasksCompletedOutOfMaxAsString());
}

void DailyQuestItem::UpdateTaskProgressItems() {
    for (QuestTaskProgressItemBehavior* bar : taskProgressItems) {
        // Bars without a task were switched off in `Show`, so the active test also skips those.
        if (bar && bar->Object().IsActiveSelf()) bar->UpdateItemProgress();
    }
}

void DailyQuestItem::ShowNotificationMarker(bool show) {
    notificationMarker->SetActive(show);
    particleObject->SetActive(!show);
}

void DailyQuestItem::ShowParticleObject(bool show) {
    // Hiding works at any time, but particles can't be shown without the icon.
    if (!show || iconContainer->IsActiveSelf()) particleObject->SetActive(show);
}

void DailyQuestItem::DailyQuestItemOnClick() {
    DailyQuestDialog::Show();
}

}  // namespace henvale
