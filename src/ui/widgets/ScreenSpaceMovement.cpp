/*
 * Moves an object over the screen from where it stands to a target, with a curve of its own for
 * each axis. SetTarget stores the goal and StartMove records the start, the time and one random
 * draw, from which Update works out the place on each frame.
 */
#include "ui/widgets/ScreenSpaceMovement.h"

#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void ScreenSpaceMovement::Start() {
    SceneObject& object = Object();
    if (!object.HasRect()) return;
    const Vec2 place = object.ScreenPosition();
    // Pinning changes how the place is measured, so the one read before is put back.
    object.Pin(Anchor::BOTTOM_LEFT, {}, object.Size()).SetScreenPosition(place);
}

Vec2 ScreenSpaceMovement::SetTarget(Vec2 screenPoint) {
    targetPosition = screenPoint;
    StartMove();
    return targetPosition;
}

Vec2 ScreenSpaceMovement::SetTarget(const SceneObject* target) {
    return SetTarget(target ? target->ScreenRect().Centre() : FAR_OFF_SCREEN);
}

void ScreenSpaceMovement::StartMove() {
    moving = true;
    startPosition = Object().ScreenPosition();
    moveStartTime = Time::Now();
    rndOffset = Decor::Value();
    SetUpdating(true);
}

void ScreenSpaceMovement::Update() {
    if (!moving) return SetUpdating(false);

    const auto elapsed = static_cast<float>(Time::Now() - moveStartTime);
    // Tested before the division, so a duration of 0 lands on the target at the first update.
    if (elapsed >= moveDuration) {
        moving = false;
        return Object().SetScreenPosition(targetPosition);
    }
    const float progress = elapsed / moveDuration;
    Vec2 place{Lerp(startPosition.x, targetPosition.x, moveCurveHorizontal.Evaluate(progress)),
               Lerp(startPosition.y, targetPosition.y, moveCurveVertical.Evaluate(progress))};
    if (randomizeMoveOffsetHorizontal) {
        // Curve values of 10 and 20 with a draw of 0.5 shift it by 20.
        place.x += moveOffsetHorizontalMin.Evaluate(progress) + moveOffsetHorizontalMax.Evaluate(progress) * rndOffset;
    }
    Object().SetScreenPosition(place);
}

}  // namespace henvale
