#pragma once

#include "platform/scene/Template.h"
#include "ui/views/DialogView.h"

namespace henvale {

/// Lists the current task of every type but the daily gift, the complete ones first.
class TasksDialog : public DialogView<TasksDialog> {
public:
    Handle<SceneObject> listItemContainer;
    /// Has a `TaskListItemBehavior` on its root.
    Template listItemPrefab;

    void OnOpened() override;
    void OnClosed() override;

    void UpdateList();
    /// At the end of the frame, so that a row may ask for it from its own button.
    void UpdateListSoon();

private:
    Routine UpdateListAtEndOfFrame();
};

}  // namespace henvale
