#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

/// Scales its object along a curve, once each time that it is asked.
class TransformBounce final : public Component {
public:
    /// A factor on the resting scale, over 0 to 1.
    Curve bounceCurve;
    float duration = 0;
    bool interruptPreviousBounce = true;

    void BounceOnce();

private:
    void Awake() override;
    void Update() override;

    double startTime = 0;
    Vec2 originalScale{1, 1};
    bool started = false;
};

}  // namespace henvale
