/*
 * Plain value type for flat geometry, with arithmetic that works in constant expressions. The
 * compound operators are built on the simple ones, so a change to those carries over.
 */
#pragma once

#include "platform/math/Math.h"

namespace henvale {

/// A point, offset or size. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 All(float value) { return {value, value}; }
    float Length() const;

    // Compares exactly, without a tolerance.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Works axis by axis and is no dot product: (2, 3) * (4, 5) gives (8, 15).
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor must not be zero if the result is to be finite.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

}  // namespace henvale
