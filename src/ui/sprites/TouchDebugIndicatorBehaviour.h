#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// For development: fades the pictures below its object towards an opacity.
class TouchDebugIndicatorBehaviour final : public Component {
public:
    /// The share of the way that each frame covers.
    float fade = 0.2f;
    float tgt = 0;

private:
    void Update() override;
};

}  // namespace henvale
