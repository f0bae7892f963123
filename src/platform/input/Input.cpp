/*
 * Answers from the current engine's InputRouter, so fingers and back key change when it
 * dispatches; an index must be below TouchCount.
 */
#include "platform/input/Input.h"

#include "platform/input/InputRouter.h"
#include "platform/scene/Engine.h"

namespace henvale::Input {

int TouchCount() {
    return Engine::Current().Inputs().FingerCount();
}

Vec2 TouchPosition(int index) {
    return Engine::Current().Inputs().FingerPosition(index);
}

Vec2 LastPointerPosition() {
    return Engine::Current().Inputs().LastPosition();
}

bool BackPressed() {
    return Engine::Current().Inputs().BackPressed();
}

}  // namespace henvale::Input
