#pragma once

#include "platform/math/Vec2.h"

/// The state of the fingers and the back key in this frame. The mouse is a finger while its button is held.
namespace henvale::Input {

int TouchCount();
/// The screen point of a finger, in the order they came down.
Vec2 TouchPosition(int index);
/// Where a finger or the mouse was last; off the screen before the first touch.
Vec2 LastPointerPosition();

bool BackPressed();

}  // namespace henvale::Input
