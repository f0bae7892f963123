#pragma once

#include <cstdint>

#include "platform/graphics/Painter.h"

namespace henvale {

class Bitmap;

/// A `Recolour` rounded to steps, so that an animated material needs only a few copies of a sprite. What the rounding
/// of the value leaves out, and all of the alpha, is made up for by multiplying with `Remainder`.
class Variant {
public:
    explicit Variant(const Recolour& recolour);

    /// Equal for variants with the same pixels.
    std::uint32_t Key() const;
    Color Remainder() const { return _remainder; }

    void ApplyTo(Bitmap& bitmap) const;

private:
    Color Paint(Color color) const;

    Recolour::Mode _mode;
    std::uint8_t _hueStep = 0;
    std::uint8_t _saturationStep;
    std::int8_t _valueStep = 0;
    /// How far the strength falls short of 1, in steps: 0 for a full change.
    std::uint8_t _weakerStep = 0;
    Color _remainder;
};

}  // namespace henvale
