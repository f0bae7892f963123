/*
 * Works out what eggs, nest levels, rooms and room managers cost from a room's index and a few
 * tuning values. Rooms count from 0, and later rooms get steeper formulas chosen by index. Each
 * result is rounded on its way into a MoneyValue, and room prices have their last digits tidied
 * first.
 */
#include <cmath>

#include "core/controller/Game.h"
#include "core/economy/GameEconomy.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "ui/format/Utility.h"

namespace henvale {

namespace {

constexpr float MAX_NEST_LEVEL_PRICE = 9'999'999;
// Returned for a negative index, so that a bad lookup comes out expensive instead of free.
constexpr MoneyValue UNKNOWN_MANAGER_PRICE{Currency::HARD, 9999};

/// A nest level costs (level * slope + base ^ level) * extra.
struct NestPriceCurve {
    float slope = 1;
    float base = 1;
    float extra = 1;
};

// Room 0 keeps slope 1. Room 1 gets ceil(1 * (2 + 0.18 * 4)) = 3 and room 2 gets ceil(9.24) = 10.
// The base set at the start holds for rooms 0 and 1 and is replaced for later ones.
NestPriceCurve NestPriceCurveOf(int roomIndex) {
    const auto room = static_cast<float>(roomIndex);
    NestPriceCurve curve{.base = 1.02f + 0.004f * room};
    if (roomIndex >= 1) {
        const float next = room + 1;
        curve.slope = std::ceil(room * (next + 0.18f * next * next));
    }
    if (roomIndex == 2) curve.base = 1.026f - 0.001f * room;
    if (roomIndex >= 3) {
        curve.base = 1.026f - 0.0015f * room;
        // From room 18 the formula falls below 1, where the power would shrink with each level
        // instead of growing.
        if (curve.base < 1) curve.base = 1.01f;
        constexpr std::array EXTRA_FROM_FOURTH_ROOM{1.5f, 2.0f, 3.333f, 9.0f};
        // Rooms 3 to 6 take one entry each, and the clamp gives later rooms the last one, 9.
        curve.extra = EXTRA_FROM_FOURTH_ROOM[Clamp(roomIndex - 3, 0, Count(EXTRA_FROM_FOURTH_ROOM) - 1)];
    }
    return curve;
}

/// How steeply a room's price rises with its place in the farm.
double RoomPriceFactor(int roomIndex) {
    // Rooms 0 and 1 have no surcharge. Room 2 gets 0.32 + 2.83, about 3.15, and room 3 about 6.28.
    if (roomIndex < 2) return 1;
    const auto room = static_cast<float>(roomIndex);
    const float cube = room * room * room;
    return static_cast<double>(0.04f * cube) + std::sqrt(static_cast<double>(cube));
}

MoneyValue TidyPrice(Currency currency, double amount) {
    return {currency, MoneyValue::RoundedAmount(Utility::TidyUpLastDigits(static_cast<float>(amount), true, true))};
}

}  // namespace

MoneyValue GameEconomy::CalculateEggPrice(int roomIndex, const ChickData& egg) {
    const float roomFactor = roomIndex <= 0 ? 1 : 3 * static_cast<float>(roomIndex);
    return {Currency::SOFT, MoneyValue::RoundedAmount(roomFactor * egg.basePrice.amount)};
}

MoneyValue GameEconomy::CalculateNextNestUpgradeLevelPrice(int upgradeLevel, int roomIndex) {
    const NestPriceCurve curve = NestPriceCurveOf(roomIndex);
    const auto level = static_cast<float>(upgradeLevel);
    // In room 1, level 10 costs 10 * 3 + 1.024 ^ 10, about 31.3 before rounding.
    const float price = (level * curve.slope + std::pow(curve.base, level)) * curve.extra;
    return {Currency::SOFT, MoneyValue::RoundedAmount(Clamp(price, 1.0f, MAX_NEST_LEVEL_PRICE))};
}

MoneyValue GameEconomy::CalculateRoomPriceSoft(int roomIndex) {
    const double factor = RoomPriceFactor(roomIndex);
    double price = roomIndex * static_cast<double>(roomBasePrice);
    if (roomIndex == 1) {
        const GameState* state = Game::StateOrNull();
        // The special first price holds only until the first prestige reset. After that room 1
        // costs `roomBasePrice`.
        if (state && state->statistics.lifetimePrestigeResetsUsed == 0) price = firstRoomManualPrice;
    } else if (roomIndex == 2) {
        price *= factor * factor * 0.4;
    } else if (roomIndex >= 3) {
        // The factor counts cubed here but squared for room 2, so prices jump: room 2 costs about
        // 7.9 times the base price and room 3 about 222 times.
        price *= factor * factor * factor * (roomIndex == 3 ? 0.3 : 1.2);
    }
    return TidyPrice(Currency::SOFT, price);
}

// Uses the room factor once, not squared or cubed, so hard prices climb far more slowly than soft
// ones. With a base price of 1000, room 1 comes to 2.5 before tidying.
MoneyValue GameEconomy::CalculateRoomPriceHard(int roomIndex) {
    constexpr double HARD_PER_SOFT = 0.001;
    double markUp = 1.5;
    if (roomIndex == 1) markUp = 2.5;
    if (roomIndex >= 3) markUp = 2.15;
    return TidyPrice(Currency::HARD, RoomPriceFactor(roomIndex) * roomIndex * roomBasePrice * markUp * HARD_PER_SOFT);
}

MoneyValue GameEconomy::CalculateRoomManagerPrice(int roomIndex, int managerIndex) {
    if (roomIndex < 0) {
        Log::Error("CalculateRoomManagerPrice: Invalid roomIndex: {}", roomIndex);
        return UNKNOWN_MANAGER_PRICE;
    }
    if (managerIndex < 0) {
        Log::Error("CalculateRoomManagerPrice: Invalid managerIndex: {}", managerIndex);
        return UNKNOWN_MANAGER_PRICE;
    }
    // Both indexes are shifted by 1 so that the first manager of room 0 is not free. Manager 1 in
    // room 2 costs 3 * 2 = 6 base prices.
    const float steps = (static_cast<float>(roomIndex) + 1) * (static_cast<float>(managerIndex) + 1);
    return {Currency::HARD, MoneyValue::RoundedAmount(steps * roomManagerBasePrice)};
}

}  // namespace henvale
