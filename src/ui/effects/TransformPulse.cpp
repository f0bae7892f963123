/*
 * Scales its object by a sine around 1, shifted in time by an offset that Awake derives from a
 * count shared by the class. OnDestroy takes the object out of that count again.
 */
#include "ui/effects/TransformPulse.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

namespace {

constexpr int PHASE_COUNT = 4;

}  // namespace

void TransformPulse::Awake() {
    ++*pulseItemCount;
    // At speed 1, four objects created in a row from a count of 0 get offsets of 0.25, 0.5, 0.75
    // and 0 seconds. The offset is computed once, so a later change of speed does not alter it.
    offset = static_cast<float>(*pulseItemCount % PHASE_COUNT) * speed / PHASE_COUNT;
}

void TransformPulse::OnDestroy() {
    --*pulseItemCount;
}

void TransformPulse::SetPulsing(bool pulsing) {
    SetEnabled(pulsing);
    // Pulsing can stop in mid-swing, so the scale has to be put back here.
    if (!pulsing) Object().scale = Vec2::All(1);
}

void TransformPulse::FixedUpdate() {
    Object().scale = Vec2::All(1 + amount * static_cast<float>(std::sin((Time::Now() + offset) * speed)));
}

}  // namespace henvale
