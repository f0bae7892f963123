/*
 * Adds speed times the frame's time to the angle and keeps the remainder of a full turn, so that
 * the angle does not grow and lose precision.
 */
#include "ui/effects/RectTransformSpin.h"

#include <cmath>

#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void RectTransformSpin::Update() {
    Object().rotation = std::fmod(Object().rotation + speed * Time::Delta(), FULL_TURN);
}

}  // namespace henvale
