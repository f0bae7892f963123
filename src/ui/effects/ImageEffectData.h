#pragma once

#include "platform/math/Curve.h"

namespace henvale {

/// A fade that an `ImageEffectHandler` plays.
struct ImageEffectData {
    float duration = 0.1f;
    bool loop = false;  ///< A fade plays once either way.
    Curve curve;

    const Curve& GetCurve() const { return curve; }
    float EvaluateFrom(double startTime) const;
    float EvaluateAt(float progress) const { return curve.Evaluate(progress); }
};

}  // namespace henvale
