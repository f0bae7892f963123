/*
 * Plays a scale curve once per request and then puts back the scale that Awake saved. BounceOnce
 * turns updates on, and Update turns them off on the frame after the end.
 */
#include "ui/effects/TransformBounce.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void TransformBounce::Awake() {
    originalScale = Object().scale;
}

void TransformBounce::BounceOnce() {
    // With interruptPreviousBounce off, requests during a bounce are dropped; with it on, the
    // curve restarts from its beginning.
    if (started && !interruptPreviousBounce) return;
    started = true;
    startTime = Time::Now();
    SetUpdating(true);
}

void TransformBounce::Update() {
    if (!started) return SetUpdating(false);
    const auto elapsed = static_cast<float>(Time::Now() - startTime);
    // A duration of 0 ends the bounce here, before the division below is reached.
    started = elapsed < duration;
    Object().scale = started ? originalScale * bounceCurve.Evaluate(elapsed / duration) : originalScale;
}

}  // namespace henvale
