#pragma once

namespace henvale {

class SceneObject;

/// Adds the `GameController` with its tables and pictures. The `DailyQuestManager` belongs on the same object.
void AddGameController(SceneObject& root);

}  // namespace henvale
