/*
 * Searches the scene for the farm only when swiping is enabled.
 */
#include "farm/play/SwipeManager.h"

#include "platform/scene/Scene.h"

namespace henvale {

bool SwipeManager::IsPlayViewActive() const {
    return swipeEnabled && Scene::FindWithTag(PLAY_VIEW_TAG);
}

}  // namespace henvale
