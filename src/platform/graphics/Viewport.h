#pragma once

#include <cmath>

#include "platform/math/Vec2.h"

namespace henvale {

/// Where the canvas lies among the display's pixels, which count from the top left: as large as fits, and centred.
struct Viewport {
    Vec2 canvasSize;
    float density = 1;  ///< Pixels to the canvas unit.
    Vec2 corner;        ///< The canvas's top left, in pixels.

    static Viewport Fitting(Vec2 canvasSize, Vec2 pixels) {
        const float density = std::fmin(pixels.x / canvasSize.x, pixels.y / canvasSize.y);
        const Vec2 bars = (pixels - canvasSize * density) / 2;
        return {canvasSize, density, {std::round(bars.x), std::round(bars.y)}};
    }

    Vec2 ToPixel(Vec2 screenPoint) const {
        return corner + Vec2{screenPoint.x, canvasSize.y - screenPoint.y} * density;
    }

    Vec2 ToScreen(Vec2 pixel) const {
        const Vec2 fromTop = (pixel - corner) / density;
        return {fromTop.x, canvasSize.y - fromTop.y};
    }
};

}  // namespace henvale
