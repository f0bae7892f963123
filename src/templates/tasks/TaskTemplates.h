#pragma once

namespace henvale {

class SceneObject;

/// Adds the `TaskManager` and the `DailyQuestManager`. Both belong on the controller's object.
void AddTaskManagers(SceneObject& controller);

void BuildTasksDialog(SceneObject& root);
void BuildDailyQuestDialog(SceneObject& root);

/// The daily-quest button in the right column.
void BuildDailyQuestItem(SceneObject& root);
/// The daily gift's row in the shop. It sets its own height.
void BuildDailyGiftRow(SceneObject& root);

}  // namespace henvale
