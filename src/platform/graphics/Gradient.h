#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace henvale {

/// A colour from time 0 to time 1. Colour and opacity have keys of their own, each in rising order; without any it is
/// white, and opaque.
struct Gradient {
    struct ColorKey {
        Color color;  ///< Its alpha is not used.
        float time = 0;

        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;

        bool operator==(const AlphaKey&) const = default;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    /// From one colour and its alpha to another.
    static Gradient Between(Color from, Color to);

    bool operator==(const Gradient&) const = default;
    Color Evaluate(float time) const;
};

}  // namespace henvale
