/*
 * Moves the indicator to the first touch each frame and sets the opacity it fades towards.
 */
#include "ui/sprites/DebugTouches.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "ui/sprites/TouchDebugIndicatorBehaviour.h"

namespace henvale {
namespace {

constexpr float SHOWN_ALPHA = 0.55f;

}  // namespace

void DebugTouches::Update() {
    const bool touched = Input::TouchCount() > 0;
    // Without a touch the position stays, so the indicator fades out where the finger left.
    if (touched) indicator->Object().SetScreenPosition(Input::TouchPosition(0));
    indicator->tgt = touched ? SHOWN_ALPHA : 0;
}

}  // namespace henvale
