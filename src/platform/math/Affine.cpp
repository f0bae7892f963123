/*
 * Builds, inverts and bounds flat mappings that are kept as two axis images and an origin.
 */
#include "platform/math/Affine.h"

#include <cmath>

namespace henvale {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the axes stay exactly upright, free of rounding from sine and cosine.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {.origin = -origin};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Uses the inverted axes, so it has to follow them. Scale 2 with origin (4, 0) inverts to
    // scale 0.5 with origin (-2, 0).
    inverse.origin = -inverse.ApplyToOffset(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // A 2 by 1 rectangle turned by 90 degrees gets a box 1 wide and 2 high.
    return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace henvale
