#pragma once

#include "progression/tasks/TaskListItemBehavior.h"

namespace henvale {

/// One task of a daily quest. It only shows progress: the quest as a whole has the reward.
class QuestTaskListItemBehavior : public TaskListItemBehavior {
public:
    using TaskListItemBehavior::SetItem;

    void OnTaskPressed() override {}
    void CollectReward() override {}
    void UpdateUI() override;
    virtual void SetItem(Task& questTask);

private:
    void HandleTaskTypeInUpdateUI() override;
};

}  // namespace henvale
