#pragma once

namespace henvale {

class SceneObject;

/// Fills the wall and the floor that a tall screen adds to every room, with lights and a family of chicks.
void AddScenery(SceneObject& screen);

}  // namespace henvale
