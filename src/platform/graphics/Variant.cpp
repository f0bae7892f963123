#include "platform/graphics/Variant.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Ink.h"

namespace henvale {
namespace {

constexpr int HUE_STEPS = 180;
constexpr float SATURATION_STEPS_PER_UNIT = 50;
constexpr float MAX_FACTOR = 4;
/// Between these steps the remainder darkens the ink too, but by under a tenth, which cannot be seen.
constexpr float DARKER_STEPS_PER_HALVING = 8;
/// These are finer, since no remainder can brighten.
constexpr float BRIGHTER_STEPS_PER_UNIT = 25;
constexpr float MIN_VALUE = 1.0f / 32;
/// Steps of a change's strength; they share the key's top byte with the mode.
constexpr int STRENGTH_STEPS = 15;
constexpr unsigned MODE_BITS = 4;

/// Art keeps its tintable colours at least this bright; anything darker is taken as mixed with ink.
constexpr float DARKEST_PAINT = 0.65f;

float ValueOf(Color color) {
    return std::max({color.r, color.g, color.b});
}

/// From 0 to 1, or up to a sixth below 0.
float HueOf(Color color, float value, float chroma) {
    if (chroma <= 0) return 0;
    if (value == color.r) return (color.g - color.b) / chroma / 6;
    if (value == color.g) return (2 + (color.b - color.r) / chroma) / 6;
    return (4 + (color.r - color.g) / chroma) / 6;
}

float ValueFactor(int step) {
    const auto steps = static_cast<float>(step);
    return step < 0 ? std::exp2(steps / DARKER_STEPS_PER_HALVING) : 1 + steps / BRIGHTER_STEPS_PER_UNIT;
}

/// Unlike a plain clamp, this also turns NaN into `low`.
float Limited(float factor, float low) {
    return factor > low ? std::min(factor, MAX_FACTOR) : low;
}

}  // namespace

Variant::Variant(const Recolour& recolour)
    : _mode(recolour.mode),
      _saturationStep(ToByte(Limited(recolour.material.saturation, 0) * SATURATION_STEPS_PER_UNIT / 255)) {
    const HsvMaterial& material = recolour.material;
    if (material.hueShift != 0) {
        const long steps = std::lround(material.hueShift / 360 * HUE_STEPS) % HUE_STEPS;
        _hueStep = static_cast<std::uint8_t>((steps + HUE_STEPS) % HUE_STEPS);
    }
    if (const float value = Limited(material.value, MIN_VALUE); value < 1) {
        _valueStep = static_cast<std::int8_t>(std::ceil(std::log2(value) * DARKER_STEPS_PER_HALVING));
        _remainder = _remainder * (value / ValueFactor(_valueStep));
    } else {
        _valueStep = static_cast<std::int8_t>(std::lround((value - 1) * BRIGHTER_STEPS_PER_UNIT));
    }
    _remainder.a = material.alpha;
    _weakerStep = static_cast<std::uint8_t>(std::lround((1 - Clamp01(material.strength)) * STRENGTH_STEPS));
}

std::uint32_t Variant::Key() const {
    const std::uint32_t kind = static_cast<std::uint32_t>(_weakerStep) << MODE_BITS | static_cast<std::uint32_t>(_mode);
    return kind << 24U | static_cast<std::uint32_t>(_hueStep) << 16U |
           static_cast<std::uint32_t>(_saturationStep) << 8U | static_cast<std::uint8_t>(_valueStep);
}

Color Variant::Paint(Color color) const {
    const float value = ValueOf(color);
    const float chroma = value - std::min({color.r, color.g, color.b});
    const Color shifted = Color::FromHsv(HueOf(color, value, chroma) + 1 + static_cast<float>(_hueStep) / HUE_STEPS,
                                         Clamp01(chroma / value * _saturationStep / SATURATION_STEPS_PER_UNIT),
                                         Clamp01(value * ValueFactor(_valueStep)));
    const Color painted = _mode == Recolour::Mode::GREYSCALE ? shifted.Greyed() : shifted;
    const float strength = 1 - static_cast<float>(_weakerStep) / STRENGTH_STEPS;
    return color + (painted - color) * strength;
}

void Variant::ApplyTo(Bitmap& bitmap) const {
    if (Key() == Variant({}).Key()) return;

    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 0) continue;
        const float alpha = static_cast<float>(pixel.a) / 255;
        const Color color =
            Color{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)} *
            (1.0f / static_cast<float>(pixel.a));

        // The soft edge of an outline is split into its ink and its paint, and only the paint changes.
        const float paint = Clamp01((ValueOf(color) - INK.r) / (DARKEST_PAINT - INK.r));
        if (_mode == Recolour::Mode::SILHOUETTE) {
            const std::uint8_t white = ToByte(alpha * paint);
            pixel = {white, white, white, white};
        } else if (paint > 0) {
            const Color ink = INK * (1 - paint);
            const Color result = (ink + Paint((color - ink) * (1 / paint)) * paint) * alpha;
            pixel = {ToByte(result.r), ToByte(result.g), ToByte(result.b), pixel.a};
        }
    }
}

}  // namespace henvale
