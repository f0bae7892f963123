#pragma once

namespace henvale {

class SceneObject;

/// Adds the view manager, with the template of every view, to a scene.
void AddViewManager(SceneObject& screen);

}  // namespace henvale
