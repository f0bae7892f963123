#include "ui/effects/RectTransformSpin.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "platform/math/Math.h"

namespace henvale {

void RectTransformSpin::Update() {
    Object().rotation = std::fmod(Object().rotation + speed * Time::Delta(), FULL_TURN);
}

}  // namespace henvale
