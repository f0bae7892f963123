#pragma once

namespace henvale {

class SceneObject;

void BuildLoadDialog(SceneObject& root);
/// Has the local ad networks show the house video from now on. Call it once a run.
void InstallHouseVideo();

}  // namespace henvale
