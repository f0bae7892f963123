/*
 * Keeps the purchase counts in step with the shop's tables and answers what has been bought. Each
 * list is indexed like its table, so CheckForNewItems has to fit the lists before purchases are
 * counted or queried by index. The Add methods share CountPurchase, which logs an invalid index
 * and counts nothing. The queries treat any count above zero as bought.
 */
#include "core/store/IAPSaveData.h"

#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "core/records/Saturate.h"
#include "core/store/IAPProductDatabase.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

bool Bought(int count) {
    return count > 0;
}

bool RequireSetup(bool setupComplete) {
    if (!setupComplete) {
        Log::Error(
            "ERROR IAPSaveData.CheckForNewItems: setupComplete is false. Need to call the constructor at least once "
            "before calling this method");
    }
    return setupComplete;
}

// With four rows, {3, 1} grows to {3, 1, 0, 0}. With two rows, {3, 1, 2} becomes {0, 0}: the list
// is cleared, not cut, because the counts do not tell which row was removed.
void FitToTable(std::vector<int>& purchases, const char* listName, std::size_t rows, const char* arrayName) {
    if (purchases.size() > rows) {
        Log::Error(
            "ERROR IAPSaveData.CheckForNewItems: DBArraySize's {0}.Length smaller than current saved {1}.Length. This "
            "means an item has been removed from the {0} hardProducts array and that will break things here. Resetting "
            "the whole {1} List with the new size",
            arrayName, listName);
        purchases.clear();
    }
    purchases.resize(rows);
}

}  // namespace

IAPSaveData::IAPSaveData(const IAPProductDatabase& iapDB, const ItemDatabase& itemDB) {
    if (iapDB.hardProducts.empty()) Log::Error("iapDB.hardProducts.Length == 0");
    ResetAllData(iapDB, itemDB);
}

void IAPSaveData::ResetAllData(const IAPProductDatabase& iapDB, const ItemDatabase& itemDb) {
    hardProductPurchases.clear();
    specialhardProductPurchases.clear();
    softProductPurchases.clear();
    starterPackPurchases.clear();
    profitMultiplierUpgrades.clear();
    permanentProfitBoostPurchases.clear();
    // Has to be set before the two calls below, which otherwise log an error and leave the lists
    // empty.
    setupComplete = true;
    CheckForNewItems(iapDB);
    CheckForNewItems(itemDb);
}

void IAPSaveData::CheckForNewItems(const IAPProductDatabase& iapDB) {
    if (!RequireSetup(setupComplete)) return;
    FitToTable(hardProductPurchases, "hardProductPurchases", iapDB.hardProducts.size(), "hardProducts");
    FitToTable(specialhardProductPurchases, "specialhardProductPurchases", iapDB.specialHardProducts.size(),
               "specialHardProducts");
    FitToTable(softProductPurchases, "softProductPurchases", iapDB.softProducts.size(), "softProducts");
    FitToTable(starterPackPurchases, "starterPackPurchases", iapDB.starterPacks.size(), "starterPacks");
    FitToTable(permanentProfitBoostPurchases, "permanentProfitBoostPurchases", iapDB.permanentProfitMultipliers.size(),
               "permanentProfitMultipliers");
}

void IAPSaveData::CheckForNewItems(const ItemDatabase& itemDB) {
    if (!RequireSetup(setupComplete)) return;
    // Only the address is kept, and it is not saved, so this has to run again after each load.
    _itemDatabase = &itemDB;
    FitToTable(profitMultiplierUpgrades, "profitMultiplierUpgrades", itemDB.profitMultiplierUpgrades.size(),
               "profitMultiplierUpgrades");
    UpdateMultiplierUpgradeProfitFactors();
}

void IAPSaveData::CountPurchase(std::vector<int>& purchases, int index, const char* caller) {
    if (int* count = RowAt(purchases, index)) {
        *count = SaturatingAdd(*count, 1);
    } else {
        Log::Error("{} invalid index: {}", caller, index);
    }
}

void IAPSaveData::AddHardProductPurchase(int index) {
    CountPurchase(hardProductPurchases, index, "AddHardProductPurchase");
}

void IAPSaveData::AddSoftProductPurchase(int index) {
    CountPurchase(softProductPurchases, index, "AddSoftProductPurchase");
}

void IAPSaveData::AddStarterPackPurchase(int index) {
    CountPurchase(starterPackPurchases, index, "AddStarterPackPurchase");
}

void IAPSaveData::AddPermanentProfitBoostPurchase(int index) {
    CountPurchase(permanentProfitBoostPurchases, index, "AddPermanentProfitBoostPurchase");
}

void IAPSaveData::AddMultiplierUpgradePurchase(int index) {
    CountPurchase(profitMultiplierUpgrades, index, "AddMultiplierUpgradePurchase");
    // The profit factors depend on these counts, so they are updated at once and not left until
    // the next load.
    UpdateMultiplierUpgradeProfitFactors();
}

bool IAPSaveData::HasPackBeenPurchased(int packIndex) const {
    if (const int* count = RowAt(starterPackPurchases, packIndex)) return Bought(*count);
    Log::Error("ERROR IAPSaveData.HasPackBeenPurchased: invalid packIndex: {}", packIndex);
    return true;
}

bool IAPSaveData::IsPermanentBoostPurchased(int boostIndex) const {
    if (const int* count = RowAt(permanentProfitBoostPurchases, boostIndex)) return Bought(*count);
    Log::Error("IAPSaveData.IsPermanentBoostPurchased: invalid boostIndex: {}", boostIndex);
    // Unlike an unknown pack, an unknown boost counts as not bought, so a bad index grants no
    // boost.
    return false;
}

int IAPSaveData::GetNextPermanentProfitBoostIndex() const {
    if (permanentProfitBoostPurchases.empty()) {
        Log::Error(
            "ERROR IAPSaveData.GetNextPermanentProfitBoostIndex: permanentProfitBoostPurchases array has no items. You "
            "need to set it up.");
    }
    // Finds the first gap, not the row after the highest purchase: {1, 0} gives 1, {0, 1} gives 0
    // and {1, 1} gives -1. An empty list also gives -1, after the error above.
    for (int i = 0; i < Count(permanentProfitBoostPurchases); ++i) {
        if (!Bought(permanentProfitBoostPurchases[i])) return i;
    }
    return -1;
}

bool IAPSaveData::HasAnySpecialProductBeenBought() const {
    return std::ranges::any_of(specialhardProductPurchases, Bought);
}

int IAPSaveData::HighestSpecialProductIndexThatWasBought() const {
    // Stops before index 0 because the fallback below returns 0 anyway. {1, 0, 2, 0} gives 2. A
    // result of 0 can mean the first bundle or none; HasAnySpecialProductBeenBought tells them
    // apart.
    for (int i = Count(specialhardProductPurchases) - 1; i > 0; --i) {
        if (Bought(specialhardProductPurchases[i])) return i;
    }
    return 0;
}

// The limit is exclusive: for {1, 2, 0}, a limit of 2 gives true and a limit of 3 gives false.
bool IAPSaveData::HaveAllProductsBeenBoughtAtLeastOnce(const std::vector<int>& listToCheck, int checkItemsBeforeIndex) {
    if (checkItemsBeforeIndex > Count(listToCheck)) {
        Log::Error("IAPSaveData.HaveAllProductsBeenBoughtAtLeastOnce checkItemsBeforeIndex > listToCheck.Count");
        return true;
    }
    // A negative limit is raised to 0 so that the end never lies before the start. The empty range
    // then gives true.
    return std::all_of(listToCheck.begin(), listToCheck.begin() + std::max(checkItemsBeforeIndex, 0), Bought);
}

}  // namespace henvale
