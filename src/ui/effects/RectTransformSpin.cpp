#include "ui/effects/RectTransformSpin.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {

void RectTransformSpin::Update() {
    constexpr float FULL_TURN = 360;
    Object().rotation = std::fmod(Object().rotation + speed * Time::Delta(), FULL_TURN);
}

}  // namespace henvale
