#pragma once

namespace henvale {

class PlayView;
class SceneObject;

/// Adds the rooms' backgrounds and the play screen to a scene. The caller gives it the HUD and the egg pool.
PlayView& AddPlayScreen(SceneObject& screen);
/// The play screen's template, for a view manager that finds it gone: it joins the HUD and the egg pool of the scene.
void BuildPlayView(SceneObject& root);
/// Adds what bars a room that has not been bought, and the offer to buy it.
void AddLockedRoom(PlayView& view);

}  // namespace henvale
