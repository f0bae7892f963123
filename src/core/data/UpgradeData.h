/*
 * Describes one upgrade and prices its levels: each costs one more than the last, so a base of 1
 * gives 1 at level 0 and 10 at level 9.
 */
#pragma once

#include <string>

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// One farm-wide upgrade.
struct UpgradeData {
    enum class BoostType { PROFIT, STRESS, TAPPOWER, ENERGY };

    std::string title;
    std::string description;
    Sprite sprite;
    MoneyValue basePrice{Currency::HARD, 1};
    int maxLevel = 10;
    int dataIndex = 0;
    BoostType boostType = BoostType::PROFIT;
    std::string analyticsItemId;

    /// The price of the level after `level`.
    MoneyValue GetPrice(int level) const { return {basePrice.currency, basePrice.amount + static_cast<float>(level)}; }
};

// Keep the enumerators' order: TableReader's Enum casts the position found here.
constexpr auto EnumNames(UpgradeData::BoostType) {
    return std::array{"PROFIT", "STRESS", "TAPPOWER", "ENERGY"};
}

}  // namespace henvale
