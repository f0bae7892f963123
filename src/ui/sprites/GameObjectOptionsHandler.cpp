/*
 * Applies the switches on waking and schedules the delayed destruction on start.
 */
#include "ui/sprites/GameObjectOptionsHandler.h"

#include "platform/scene/SceneObject.h"

namespace henvale {

void GameObjectOptionsHandler::Awake() {
    if (keepAcrossScenes) Object().KeepAcrossScenes();
    if (deactivateOnAwake) Object().SetActive(false);
    // Comes last, so activation wins when both switches are set.
    if (activateOnAwake) Object().SetActive(true);
}

void GameObjectOptionsHandler::Start() {
    if (destroyAfterDelay) After(destroyDelay, [this] { Object().Destroy(); });
}

}  // namespace henvale
