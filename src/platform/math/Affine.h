#pragma once

#include "platform/math/Rect.h"

namespace henvale {

/// Maps points of one space into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToOffset(point); }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToOffset(inner.xAxis), ApplyToOffset(inner.yAxis), Apply(inner.origin)};
    }

    /// A mapping that flattens its space has no inverse; only its move is undone then.
    Affine Inverse() const;

    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace henvale
