#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Turns its object for ever.
class RectTransformSpin final : public Component {
public:
    /// Degrees a second, anticlockwise.
    float speed = 5;

private:
    void Update() override;
};

}  // namespace henvale
