#pragma once

#include <string>

namespace henvale {

class SceneObject;

/// The app's first scene: the logo and its bar, and the services that live for the whole run.
void BuildLoaderScene(SceneObject& screen, std::string gameSceneName);

}  // namespace henvale
