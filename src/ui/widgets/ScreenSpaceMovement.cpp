#include "ui/widgets/ScreenSpaceMovement.h"

#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void ScreenSpaceMovement::Start() {
    SceneObject& object = Object();
    if (!object.HasRect()) return;
    const Vec2 place = object.ScreenPosition();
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
    _moving = true;
    _startPosition = Object().ScreenPosition();
    _moveStartTime = Time::Now();
    _rndOffset = Decor::Value();
    SetUpdating(true);
}

void ScreenSpaceMovement::Update() {
    if (!_moving) return SetUpdating(false);

    const auto elapsed = static_cast<float>(Time::Now() - _moveStartTime);
    if (elapsed >= moveDuration) {
        _moving = false;
        return Object().SetScreenPosition(targetPosition);
    }
    const float progress = elapsed / moveDuration;
    Vec2 place{Lerp(_startPosition.x, targetPosition.x, moveCurveHorizontal.Evaluate(progress)),
               Lerp(_startPosition.y, targetPosition.y, moveCurveVertical.Evaluate(progress))};
    if (randomizeMoveOffsetHorizontal) {
        place.x += moveOffsetHorizontalMin.Evaluate(progress) + moveOffsetHorizontalMax.Evaluate(progress) * _rndOffset;
    }
    Object().SetScreenPosition(place);
}

}  // namespace henvale
