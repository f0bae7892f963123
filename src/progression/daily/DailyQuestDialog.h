#pragma once

#include "platform/scene/Template.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Lists the tasks of the running daily quest, and hands over its boost once they are all done.
class DailyQuestDialog : public DialogView<DailyQuestDialog> {
public:
    Handle<SceneObject> listItemContainer;
    /// Has a `QuestTaskListItemBehavior` on its root.
    Template listItemPrefab;
    Handle<SceneObject> countPanel;
    Handle<Text> countText;
    /// Holds the collect button.
    Handle<SceneObject> completePanel;

    void OnOpened() override;
    void OnClosed() override;

    void UpdateList();
    void UpdateListSoon();
    void CollectQuestReward();

private:
    Routine UpdateListAtEndOfFrame();
};

}  // namespace henvale
