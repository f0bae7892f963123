#pragma once

#include <array>

namespace henvale {

/// How fine an omelette a kitchen makes.
enum class OmeletteLevelType { WHITE, SILVER };

constexpr auto EnumNames(OmeletteLevelType) {
    return std::array{"WHITE", "SILVER"};
}

}  // namespace henvale
