/*
 * Fits the canvas to the window's shape and converts points between canvas and world about the
 * canvas centre.
 */
#include "platform/scene/Screen.h"

#include <cmath>

#include "platform/scene/Scene.h"

namespace henvale {

Vec2 Screen::Size() {
    return Scene::Root().sizeDelta;
}

Vec2 Screen::CanvasSizeFor(Vec2 windowSize) {
    if (windowSize.x <= 0) return DESIGN_SIZE;
    // A 1080 by 2160 window gives 720 * 2160 / 1080 = 1440; a square one gives 720, raised to
    // 1280.
    return {DESIGN_SIZE.x, Clamp(std::round(DESIGN_SIZE.x * windowSize.y / windowSize.x), DESIGN_SIZE.y, MAX_HEIGHT)};
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) {
    return worldPoint * CANVAS_UNITS_PER_WORLD_UNIT + Screen::Size() / 2;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) {
    return (screenPoint - Screen::Size() / 2) / CANVAS_UNITS_PER_WORLD_UNIT;
}

}  // namespace henvale
