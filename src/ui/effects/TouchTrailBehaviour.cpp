#include "ui/effects/TouchTrailBehaviour.h"

#include "platform/graphics/TrailRenderer.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

namespace {

/// Farther than a finger slides in a frame: the first finger has lifted, and another has become the first.
constexpr float JUMP_DISTANCE = 160;

}  // namespace

void TouchTrailBehaviour::Update() {
    const bool touching = Input::TouchCount() > 0;
    if (touching) {
        const Vec2 finger = Input::TouchPosition(0);
        const bool jumps = !_wasTouching || (finger - Object().ScreenPosition()).Length() > JUMP_DISTANCE;
        Object().SetScreenPosition(finger);
        if (auto* trail = jumps ? Object().Get<TrailRenderer>() : nullptr) trail->Clear();
    }
    _wasTouching = touching;
}

}  // namespace henvale
