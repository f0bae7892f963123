/*
 * Answers which profit multiplier rows are bought, best or next by filtering one ladder: the
 * database rows that share a chicken index and a currency. Ladder collects the rows, IsBought
 * sorts them by the save's purchase counts, and Highest or Lowest picks one by its order index,
 * not by its place in the database. The factors for hard currency are also cached:
 * UpdateMultiplierUpgradeProfitFactors fills the cache and GetCurrentChickenProfitMultiplier only
 * reads it, so a new purchase shows there after the next update and not before.
 */
#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "core/store/IAPSaveData.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

using Levels = std::vector<const IAPMultiplierData*>;

// Both give the first of equals, and null for no levels.

const IAPMultiplierData* Highest(const Levels& levels) {
    return levels.empty() ? nullptr : std::ranges::max(levels, {}, &IAPMultiplierData::sameTypeOrderIndex);
}

const IAPMultiplierData* Lowest(const Levels& levels) {
    return levels.empty() ? nullptr : std::ranges::min(levels, {}, &IAPMultiplierData::sameTypeOrderIndex);
}

}  // namespace

// The pointers lead into the database's own rows, so they hold only while that list is neither
// resized nor replaced. Without a database the ladder is empty, and the methods below fall back to
// their "none" values.
Levels IAPSaveData::Ladder(int chickenIndex, Currency currency) const {
    Levels levels;
    if (!_itemDatabase) return levels;
    for (const IAPMultiplierData& row : _itemDatabase->profitMultiplierUpgrades) {
        if (row.chickenTypeEffectIndex == chickenIndex && row.price.currency == currency) levels.push_back(&row);
    }
    return levels;
}

bool IAPSaveData::IsBought(const IAPMultiplierData& row) const {
    // An id with no counter comes back as -1, so it is logged and counts as not bought.
    return GetUpgradeMultiplierPurchases(row.databaseId) > 0;
}

float IAPSaveData::GetCurrentChickenProfitMultiplier(int chickenIndex) const {
    // Any negative index reads the factor shared by all chickens.
    if (chickenIndex < 0) return currentUpgradeAllChickenProfitMultiplier;
    if (const float* multiplier = RowAt(currentUpgradeChickenMultipliers, chickenIndex)) return *multiplier;
    Log::Error("GetCurrentChickenProfitMultiplier: Invalid chickenIndex: {}", chickenIndex);
    return 1;
}

void IAPSaveData::UpdateMultiplierUpgradeProfitFactors() {
    currentUpgradeAllChickenProfitMultiplier =
        GetHighestPurchasedIAPMultiplier(IAPMultiplierData::ALL_CHICKENS, Currency::HARD);
    // One factor for each chicken type. Without a database the list is emptied, and a lookup of a
    // single chicken then logs an error and gives the neutral factor 1.
    currentUpgradeChickenMultipliers.resize(_itemDatabase ? _itemDatabase->chickTypes.size() : 0);
    for (int i = 0; i < Count(currentUpgradeChickenMultipliers); ++i) {
        currentUpgradeChickenMultipliers[i] = GetHighestPurchasedIAPMultiplier(i, Currency::HARD);
    }
}

int IAPSaveData::GetUpgradeMultiplierPurchases(int upgradeIndex) const {
    if (const int* count = RowAt(profitMultiplierUpgrades, upgradeIndex)) return *count;
    Log::Error("IAPSaveData.GetUpgradeMultiplierLevel. Invalid upgradeIndex: {}", upgradeIndex);
    return -1;
}

const IAPMultiplierData* IAPSaveData::GetHighestPurchasedIAPMultiplierData(int chickenIndex, Currency currency) const {
    Levels levels = Ladder(chickenIndex, currency);
    std::erase_if(levels, [this](const IAPMultiplierData* row) { return !IsBought(*row); });
    return Highest(levels);
}

int IAPSaveData::GetHighestPurchasedIAPMultiplierLevelDatabaseIndex(int chickenIndex, Currency currency) const {
    const IAPMultiplierData* best = GetHighestPurchasedIAPMultiplierData(chickenIndex, currency);
    return best ? best->databaseId : -1;
}

float IAPSaveData::GetHighestPurchasedIAPMultiplier(int chickenIndex, Currency currency) const {
    const IAPMultiplierData* best = GetHighestPurchasedIAPMultiplierData(chickenIndex, currency);
    return best ? best->profitMultiplier : 1;
}

int IAPSaveData::GetHighestPurchasedIAPMultiplierLevel(int chickenIndex, Currency currency) const {
    const IAPMultiplierData* best = GetHighestPurchasedIAPMultiplierData(chickenIndex, currency);
    // Order indexes start at 0 and levels at 1, so 0 is left to mean that nothing is bought. Gaps
    // are not counted: with order indexes 0 and 2 bought, this gives 3, while the next unpurchased
    // row is the one at 1.
    return best ? best->sameTypeOrderIndex + 1 : 0;
}

int IAPSaveData::GetMaxIAPMultiplierLevel(int chickenIndex, Currency currency) const {
    constexpr int NO_LEVELS = -998;
    const IAPMultiplierData* top = Highest(Ladder(chickenIndex, currency));
    // The value for an empty ladder is far below 0, so a current level of 0 already passes for the
    // maximum.
    return top ? top->sameTypeOrderIndex + 1 : NO_LEVELS;
}

const IAPMultiplierData* IAPSaveData::GetNextUnpurchasedMultiplierData(int chickenIndex, Currency currency) const {
    Levels levels = Ladder(chickenIndex, currency);
    std::erase_if(levels, [this](const IAPMultiplierData* row) { return IsBought(*row); });
    return Lowest(levels);
}

Levels IAPSaveData::GetAvailableMultiplierUpgrades() const {
    Levels offered;
    if (!_itemDatabase) {
        Log::Error("gameState or IAPSaveData null");
        return offered;
    }
    // The ladders for all chickens come first, then those of each type in index order.
    for (int chicken = IAPMultiplierData::ALL_CHICKENS; chicken < Count(_itemDatabase->chickTypes); ++chicken) {
        // A chicken's finished ladders are listed before its open ones.
        Levels open;
        for (const Currency currency : {Currency::HARD, Currency::SOFT, Currency::PRESTIGE}) {
            if (const IAPMultiplierData* next = GetNextUnpurchasedMultiplierData(chicken, currency)) {
                open.push_back(next);
            } else if (const IAPMultiplierData* top = Highest(Ladder(chicken, currency))) {
                // A ladder bought to the end still shows its top row, and one without rows adds
                // nothing. With HARD open, SOFT finished and PRESTIGE empty, the chicken adds its
                // top SOFT row and then its next HARD row.
                offered.push_back(top);
            }
        }
        offered.insert(offered.end(), open.begin(), open.end());
    }
    return offered;
}

}  // namespace henvale
