/*
 * Works out what a block of idle profit is worth at the moment of asking.
 */
#include "core/store/SoftProductData.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "platform/device/TimeSpan.h"

namespace henvale {

MoneyValue SoftProductData::GetProfitsEarned() const {
    constexpr float MINIMUM_PROFIT_PER_UNIT_PAID = 100;
    MoneyValue profit = Game::Controller().CalculateIdleProfits(TimeSpan::FromHours(hoursOfProfit), true, true);
    // At a price of 20 the floor is 2000, so a farm that would earn 1500 pays 2000. Rounding
    // follows, so it covers the floor too.
    if (useMinimumProfitLimit) profit.amount = std::max(profit.amount, MINIMUM_PROFIT_PER_UNIT_PAID * basePrice.amount);
    profit.RoundCurrentAmount();
    return profit;
}

}  // namespace henvale
