#include "ui/effects/TransformBounce.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void TransformBounce::Awake() {
    _originalScale = Object().scale;
}

void TransformBounce::BounceOnce() {
    if (_started && !interruptPreviousBounce) return;
    _started = true;
    _startTime = Time::Now();
    SetUpdating(true);
}

void TransformBounce::Update() {
    if (!_started) return SetUpdating(false);
    const auto elapsed = static_cast<float>(Time::Now() - _startTime);
    _started = elapsed < duration;
    Object().scale = _started ? _originalScale * bounceCurve.Evaluate(elapsed / duration) : _originalScale;
}

}  // namespace henvale
