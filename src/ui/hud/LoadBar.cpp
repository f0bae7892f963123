/*
 * Clamps progress to 0 to 1 and stores it even without a fill, so Progress() answers either way;
 * 1.3 becomes 1.
 */
#include "ui/hud/LoadBar.h"

#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void LoadBar::Start() {
    if (!fill) Log::Error("progressbar fill is not set");
}

void LoadBar::SetProgress(float progress) {
    _progress = Clamp01(progress);
    if (SceneObject* object = fill) object->anchorMax = {_progress, 1};
}

}  // namespace henvale
