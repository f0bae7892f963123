/*
 * Converts and adds numbers without overflow, by clamping to the target type's range.
 */
#include "core/records/Saturate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace henvale {

int SaturateToInt(double value) {
    // Clamping doesn't remove not-a-number, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so nothing wraps before the clamp.
    return SaturateToInt(static_cast<double>(a) + b);
}

float SaturateToFinite(float value) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -LARGEST, LARGEST);
}

}  // namespace henvale
