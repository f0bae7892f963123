#pragma once

namespace henvale {

inline constexpr float PI = 3.14159265358979f;
/// In degrees.
inline constexpr float FULL_TURN = 360;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
inline constexpr float SECONDS_PER_MINUTE = 60;

template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (high < value ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`; `t` outside 0..1 overshoots.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends from `from` to `to`, never beyond either.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The size of a container as an int, the type of every index in the game.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(container.size());
}

template <class Container>
constexpr bool IsValidIndex(const Container& container, int index) {
    return index >= 0 && index < Count(container);
}

}  // namespace henvale
