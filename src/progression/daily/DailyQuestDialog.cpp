/*
 * Builds a row for each task of the active, unrewarded quests and switches between a progress
 * count and the collect panel. Collecting checks the quest, passes a reward object to
 * `CollectRewardDialog` and swaps this dialog for that one. Touch trails are off while the dialog
 * is open.
 */
#include "progression/daily/DailyQuestDialog.h"

#include <algorithm>

#include "core/records/DailyQuest.h"
#include "core/records/DailyQuestReward.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "progression/daily/DailyQuestItem.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/daily/QuestTaskListItemBehavior.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "ui/effects/EffectController.h"

namespace henvale {

void DailyQuestDialog::OnOpened() {
    DialogView::OnOpened();
    UpdateList();
    EffectController::Instance()->SetTouchTrailsEnabled(false);
}

void DailyQuestDialog::OnClosed() {
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    DialogView::OnClosed();
}

void DailyQuestDialog::UpdateList() {
    TaskListItemBehavior::RemoveRows(*listItemContainer);
    const std::vector<Task*> tasks = DailyQuestManager::Instance()->GetCurrentlyActiveDailyQuestTasks(
        /*orderCompletedTasksLast=*/true, /*includeCompletedTasks=*/true, /*includeAlreadyRewardedQuests=*/false);
    for (Task* task : tasks)
        Instantiate(listItemPrefab, listItemContainer).Get<QuestTaskListItemBehavior>()->SetItem(*task);

    const auto completed = std::ranges::count_if(tasks, &Task::taskComplete);
    // With 2 of 3 tasks done the count panel shows "2/3 COMPLETED", and with 3 of 3 the collect
    // panel replaces it. With no tasks, both stay hidden.
    completePanel->SetActive(!tasks.empty() && completed == Count(tasks));
    countPanel->SetActive(completed < Count(tasks));
    countText->SetText(fmt::format("{}/{} COMPLETED", completed, tasks.size()));
}

void DailyQuestDialog::UpdateListSoon() {
    // Puts off removing the rows, so the caller isn't left working on a row that has just gone.
    StartRoutine(UpdateListAtEndOfFrame());
}

Routine DailyQuestDialog::UpdateListAtEndOfFrame() {
    co_await EndOfFrame();
    UpdateList();
}

void DailyQuestDialog::CollectQuestReward() {
    if (DailyQuestItem* button = DailyQuestItem::Instance()) button->Show(false);
    DailyQuestManager& quests = *DailyQuestManager::Instance();
    DailyQuest* quest = quests.GetActiveDailyQuest();
    if (!quest) return Log::Error("DailyQuestDialog.CollectQuestReward activeQuest is null");
    // `GetActiveDailyQuest` already passes over rewarded quests, so in practice this turns away
    // one that is still under way.
    if (!quest->questComplete || quest->rewardGiven) {
        return Log::Error(
            "DailyQuestDialog.CollectQuestReward NOT GIVING REWARD DUE TO. activeQuest.QuestComplete: {} or "
            "activeQuest.RewardGiven: {}",
            quest->questComplete ? "True" : "False", quest->rewardGiven ? "True" : "False");
    }
    const DailyQuestData* data = quests.FetchDailyQuestData(quest->dailyQuestId);
    if (!data)
        return Log::Error("DailyQuestDialog.CollectQuestReward ERROR. Stacktrace: no quest {}", quest->dailyQuestId);

    // The reward is set before its dialog is shown, so that it is there on opening. `rewardGiven`
    // is not set in this method.
    CollectRewardDialog::SetRewardItem(std::make_shared<DailyQuestReward>(*data, *quest));
    Hide();
    CollectRewardDialog::Show();
}

}  // namespace henvale
