#pragma once

#include "platform/math/Color.h"

namespace henvale {

/// The colour of every outline. Recolouring a sprite leaves it alone.
inline constexpr Color INK = Color::Hex(0x3D1E10);

}  // namespace henvale
