#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

/// Moves its object to a screen point along curves. Once started, an object with a rectangle pivots on its lower left
/// corner, so use a bare point with children where the middle should arrive.
class ScreenSpaceMovement final : public Component {
public:
    static constexpr Vec2 FAR_OFF_SCREEN{99999, 99999};

    Curve moveCurveVertical;
    Curve moveCurveHorizontal;
    Curve moveOffsetHorizontalMin;
    Curve moveOffsetHorizontalMax;
    float moveDuration = 0;
    bool randomizeMoveOffsetHorizontal = false;
    Vec2 targetPosition;

    /// Both start a move from where the object is, and return the target.
    Vec2 SetTarget(Vec2 screenPoint);
    /// Aims at the object's centre; for null, far off the screen.
    Vec2 SetTarget(const SceneObject* target);
    void StartMove();
    bool IsMoving() const { return moving; }

private:
    void Start() override;
    void Update() override;

    double moveStartTime = 0;
    Vec2 startPosition;
    float rndOffset = 0;
    bool moving = false;
};

}  // namespace henvale
