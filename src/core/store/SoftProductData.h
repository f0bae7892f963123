#pragma once

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// Some hours of the farm's profit, sold for game currency.
struct SoftProductData {
    MoneyValue basePrice{Currency::HARD, 0};
    float hoursOfProfit = 0;
    Sprite icon;
    int databaseIndex = -1;
    /// Pays at least 100 for each unit of its price, however poor the farm.
    bool useMinimumProfitLimit = true;

    /// What it would pay now, rounded.
    MoneyValue GetProfitsEarned() const;
};

}  // namespace henvale
