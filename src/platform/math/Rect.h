#pragma once

#include "platform/math/Vec2.h"

namespace henvale {

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// Zero for an empty rectangle.
    constexpr float Area() const { return IsEmpty() ? 0 : Size().x * Size().y; }

    /// The lower and left edges count as inside, the upper and right ones do not.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    constexpr Rect Inset(Insets by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }

    constexpr Rect Intersection(const Rect& other) const {
        return {{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y},
                {max.x < other.max.x ? max.x : other.max.x, max.y < other.max.y ? max.y : other.max.y}};
    }
};

}  // namespace henvale
