#pragma once

#include "platform/math/Rect.h"

namespace henvale {

/// The canvas, in canvas units from its lower left corner. It is always 720 wide; taller screens stretch it.
namespace Screen {

inline constexpr Vec2 DESIGN_SIZE{720, 1280};
inline constexpr float MAX_HEIGHT = 1600;

Vec2 Size();
/// The canvas for a window of that shape; what is left over becomes bars.
Vec2 CanvasSizeFor(Vec2 windowSize);

}  // namespace Screen

/// The world is the same plane as the canvas, measured in bigger units from the centre of the screen.
namespace Camera {

inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 160;

Vec2 WorldToScreen(Vec2 worldPoint);
Vec2 ScreenToWorld(Vec2 screenPoint);

}  // namespace Camera

}  // namespace henvale
