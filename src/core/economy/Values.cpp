/*
 * Answers what chickens, roasts and omelettes are worth and how likely golden eggs and roasts are.
 * Most answers start with a lookup by chicken index that gives null when there is no such row,
 * which the methods turn into 0 or an empty value, usually with a logged error. Roast values
 * follow two routes: ordinary ones come from the chicken's price and room, mission ones from a
 * price table scaled by the prize multiplier.
 */
#include "core/controller/Game.h"
#include "core/data/EnumNames.h"
#include "core/data/Rows.h"
#include "core/economy/GameEconomy.h"
#include "platform/device/Log.h"

namespace henvale {

namespace {

constexpr float GOLDEN_CHANCE_PER_STAR = 0.0001f;
constexpr float LEVELS_PER_CERTAIN_GOLDEN_EGG = 600'000;
constexpr float SILVER_OMELETTE_BONUS = 1.5f;

const ChickData* ChickenType(int chickenIndex) {
    return RowAt(ItemDatabase::Get().chickTypes, chickenIndex);
}

// `caller` serves only to name the right method in the log, since both mission tables share this
// lookup.
float MissionRoastValue(std::span<const float> prices, int chickenIndex, const char* caller) {
    if (const float* price = RowAt(prices, chickenIndex)) return *price * GameEconomy::GetPrizeMultiplier();
    Log::Error("{}: Invalid chickenIndex for this roast with chickenIndex: {}", caller, chickenIndex);
    return 0;
}

}  // namespace

float GameEconomy::GetNestGoldenEggChance(int starLevel, int upgradeLevel) {
    // Without a star there is no chance at all, however high the nest's level.
    if (starLevel <= 0) return 0;
    // Three stars at level 60 give 0.0003 + 0.0001 = 0.0004, or 4 in 10,000.
    return static_cast<float>(starLevel) * GOLDEN_CHANCE_PER_STAR +
           static_cast<float>(upgradeLevel) / LEVELS_PER_CERTAIN_GOLDEN_EGG;
}

float GameEconomy::GetGoldenEggChance(const ItemSlot& slot) {
    const ChickItem* chicken = slot.item();
    // The chicken's extra is added to the nest's own chance. An empty nest or a chicken without a
    // type adds nothing.
    return slot.GetNestGoldenEggChance() + (chicken && chicken->type ? chicken->type->extraGoldenEggChance : 0);
}

float GameEconomy::GetGoldenRoastChance(int chickenIndex) {
    const ChickData* type = ChickenType(chickenIndex);
    if (!type) {
        Log::Error("GetGoldenRoastChance: chickData is null (invalid chickenIndex{}", chickenIndex);
        return 0;
    }
    // A chance outside 0 to 1 is rejected and counts as 0, not clamped, so a bad row of 1.2 does
    // not become a certainty.
    if (type->goldenRoastChance < 0 || type->goldenRoastChance > 1) {
        Log::Error("GetGoldenRoastChance: chickData.goldenRoastChance is invalid: {}", type->goldenRoastChance);
        return 0;
    }
    return type->goldenRoastChance;
}

// Golden eggs earn nothing while idle, so the result is 0 whatever the slot holds. An empty slot
// is only logged.
float GameEconomy::CalculateGoldenEggIdleProfits(const ItemSlot& chickenSlot, float /*idleTimeInSeconds*/) {
    if (!chickenSlot.item()) Log::Error("GameEconomy.CalculateGoldenEggIdleProfits: chickenSlot.item is null");
    return 0;
}

MoneyValue GameEconomy::GetBaseChickenValue(int chickenIndex) {
    const ChickData* type = ChickenType(chickenIndex);
    if (!type) {
        Log::Error("GetChickenValue: chickData is null (invalid chickenIndex{}", chickenIndex);
        return {};
    }
    if (type->basePrice.amount <= 0) {
        Log::Error("GetChickenValue: chickData.basePrice.amount is invalid: {}", type->basePrice.amount);
        return {};
    }
    return type->basePrice;
}

float GameEconomy::GetRoastValue(int chickenIndex, int roomIndex) {
    // A beginner gets the whole price back, so that an accident cannot end the game.
    const GameState* state = Game::StateOrNull();
    // Decided by whether the player has reached the room browser. Until then the room is ignored
    // and the base price is refunded in full.
    if (state && !state->reachedRoomBrowser) return GetBaseChickenValue(chickenIndex).RoundedAmount();

    const ChickData* type = ChickenType(chickenIndex);
    if (!type) return 0;
    // Later a roast returns only a share of the chicken's price in that room. At a base price of
    // 100, room 2 charges 600, and a share of 0.5 would return 300.
    return MoneyValue::RoundedAmount(CalculateEggPrice(roomIndex, *type).amount * roastValueRelativeToChicken);
}

float GameEconomy::GetChickHuntRoastValue(int chickenIndex) {
    return MissionRoastValue(chickHuntRoastPrices, chickenIndex, "GetChickHuntRoastValue");
}

float GameEconomy::GetChickensGoBoomRoastValue(int chickenIndex) {
    return MissionRoastValue(chickenGoBoomRoastPrices, chickenIndex, "GetChickensGoBoomRoastValue");
}

// White gives the plain factor and silver 1.5 times as much. Any other level is logged and then
// treated as silver.
float GameEconomy::GetOmeletteProfitFactor(OmeletteLevelType omeletteLevel) {
    if (omeletteLevel == OmeletteLevelType::WHITE) return omeletteProfitFactor;
    if (omeletteLevel != OmeletteLevelType::SILVER) {
        Log::Error("GameEconomy.GetOmeletteProfitFactor: omeletteLevel: {} has not been implemented yet in here!",
                   EnumName(omeletteLevel));
    }
    return omeletteProfitFactor * SILVER_OMELETTE_BONUS;
}

}  // namespace henvale
