#pragma once

namespace henvale {

class SceneObject;

/// Adds the quest manager's object to the game scene.
void AddQuestManager(SceneObject& screen);
void BuildTutorialStepOverlay(SceneObject& root);

}  // namespace henvale
