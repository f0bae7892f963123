#pragma once

namespace henvale {

class SceneObject;

/// Fills the wall and the floor that a tall screen adds to every room, with lights and a family of chicks.
void AddScenery(SceneObject& screen);

/// Shows the only child of `holder` while the screen has room for the scenery, and hides it on a shorter one.
void ShowWhenTall(SceneObject& holder);

}  // namespace henvale
