/*
 * Lists the currencies; the names follow the enum's order.
 */
#pragma once

#include "core/data/EnumNames.h"

namespace henvale {

enum class Currency { SOFT, HARD, PRESTIGE };

constexpr auto EnumNames(Currency) {
    return std::array{"SOFT", "HARD", "PRESTIGE"};
}

}  // namespace henvale
