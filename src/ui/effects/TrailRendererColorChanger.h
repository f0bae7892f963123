#pragma once

#include <vector>

#include "platform/graphics/Gradient.h"
#include "platform/scene/Component.h"

namespace henvale {

class TrailRenderer;

/// Changes and restores the colours of the trail on its object.
class TrailRendererColorChanger final : public Component {
public:
    /// Recolours one key, which keeps its place along the trail.
    void SetColorKey(Color color, int colorKeyIndex);
    /// Gives the trail an opaque gradient of these keys.
    void SetColorKeys(std::vector<Gradient::ColorKey> colorKeys);
    void ResetToOriginalColors();
    const std::vector<Gradient::ColorKey>& OriginalColorKeys() const { return _originalGradient.colorKeys; }

private:
    void Awake() override;

    Handle<TrailRenderer> _renderer;
    Gradient _originalGradient;
};

}  // namespace henvale
