/*
 * Turns hue, saturation and value into an opaque colour.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

namespace henvale {

Color Color::FromHsv(float hue, float saturation, float value) {
    const float sector = (hue - std::floor(hue)) * 6;
    // The three channels share one wave, shifted in phase. At hue 0 red has k = 5 and keeps the
    // full value, while green (3) and blue (1) lose the whole saturation.
    const auto channel = [&](float phase) {
        const float k = std::fmod(phase + sector, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace henvale
