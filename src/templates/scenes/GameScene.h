#pragma once

namespace henvale {

class SceneObject;

/// The farm, its HUD and all that runs them.
void BuildGameScene(SceneObject& screen);

}  // namespace henvale
