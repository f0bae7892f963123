#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Routine.h"

namespace henvale {

class TransformEffectHandler;

/// An effect on an object's transform, which a `TransformEffectHandler` plays. The blend never overshoots.
struct TransformEffectData {
    float duration = 0.18f;
    Curve curve;

    virtual ~TransformEffectData() = default;

    /// The routine that plays the effect on the handler's object. The effect must outlive it.
    virtual Routine StartEffect(TransformEffectHandler& target) const = 0;
    /// Nothing to do: an effect ends with its routine.
    void EndEffect() const {}

    float EvaluateFrom(double startTime) const;
    float EvaluateAt(float progress) const { return curve.Evaluate(progress); }
};

/// Grows the object from the curve's first value to its own scale.
struct TransformEffectScaleData final : TransformEffectData {
    Routine StartEffect(TransformEffectHandler& target) const override;
};

/// Slides the object's anchors in from an offset.
struct TransformEffectAnchorData final : TransformEffectData {
    Vec2 anchorOffsetStart;

    Routine StartEffect(TransformEffectHandler& target) const override;
};

}  // namespace henvale
