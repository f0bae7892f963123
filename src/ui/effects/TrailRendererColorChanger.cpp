/*
 * Recolours a trail by replacing its gradient, and keeps the gradient found in Awake for the way
 * back. SetColorKey edits a copy of the current keys and hands it to SetColorKeys, so earlier
 * changes to other keys stay. ResetToOriginalColors restores the whole saved gradient, not just
 * its colour keys.
 */
#include "ui/effects/TrailRendererColorChanger.h"

#include "platform/device/Log.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void TrailRendererColorChanger::Awake() {
    _renderer = Object().Get<TrailRenderer>();
    _originalGradient = _renderer->gradient;
}

void TrailRendererColorChanger::SetColorKey(Color color, int colorKeyIndex) {
    if (OriginalColorKeys().empty()) {
        return Log::Warning("WARNING TrailRendererColorChanger.ChangeColorKey: _originalColorKeys.Length <= 0");
    }
    std::vector<Gradient::ColorKey> keys = _renderer->gradient.colorKeys;
    // The index must fit both lists, since SetColorKeys may have given the trail more or fewer
    // keys than it had at first.
    if (!IsValidIndex(OriginalColorKeys(), colorKeyIndex) || !IsValidIndex(keys, colorKeyIndex)) {
        return Log::Error("ERROR TrailRendererColorChanger.ChangeColorKey: invalid colorKeyIndex: {}", colorKeyIndex);
    }
    keys[colorKeyIndex].color = color;
    SetColorKeys(std::move(keys));
}

void TrailRendererColorChanger::SetColorKeys(std::vector<Gradient::ColorKey> colorKeys) {
    // Members that are not named here take their defaults, so nothing but the keys carries over
    // from the previous gradient.
    _renderer->gradient = {.colorKeys = std::move(colorKeys)};
}

void TrailRendererColorChanger::ResetToOriginalColors() {
    _renderer->gradient = _originalGradient;
}

}  // namespace henvale
