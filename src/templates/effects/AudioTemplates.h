#pragma once

namespace henvale {

class SceneObject;

/// Adds the audio controller, with its sources and the background tracks, to a scene.
void AddAudioController(SceneObject& screen);

}  // namespace henvale
