#pragma once

#include <vector>

#include "core/records/Currency.h"

namespace henvale {

struct IAPMultiplierData;
struct IAPProductDatabase;
struct ItemDatabase;

/// How often the player has bought each product and each level of profit multiplier.
struct IAPSaveData {
    std::vector<int> hardProductPurchases;
    std::vector<int> specialhardProductPurchases;
    std::vector<int> softProductPurchases;
    std::vector<int> starterPackPurchases;
    std::vector<int> profitMultiplierUpgrades;
    std::vector<int> permanentProfitBoostPurchases;
    bool setupComplete = false;
    /// The special bundle drawn for today, and the one offered once that is bought; -1 for none.
    int randomSpecialProductIndexOfToday = -1;
    int afterPurchaseSpecialProductIndexOfToday = -1;

    IAPSaveData() = default;
    IAPSaveData(const IAPProductDatabase& iapDB, const ItemDatabase& itemDB);

    void ResetAllData(const IAPProductDatabase& iapDB, const ItemDatabase& itemDb);
    /// Fit the lists to the tables: new rows start at 0, and a list that is too long is reset.
    void CheckForNewItems(const IAPProductDatabase& iapDB);
    /// The multiplier queries use these tables from now on, so they must outlive the record.
    void CheckForNewItems(const ItemDatabase& itemDB);

    // Counting
    void AddHardProductPurchase(int index);
    /// Also moves today's offer on to the next bundle.
    void AddSpecialHardProductPurchase(int index);
    void AddSoftProductPurchase(int index);
    void AddStarterPackPurchase(int index);
    void AddPermanentProfitBoostPurchase(int index);
    void AddMultiplierUpgradePurchase(int index);

    // Packs and egg cookers
    /// An unknown pack counts as bought.
    bool HasPackBeenPurchased(int packIndex) const;
    bool IsPermanentBoostPurchased(int boostIndex) const;
    bool IsEggCookerLevel1Purchased() const { return IsPermanentBoostPurchased(0); }
    bool IsEggCookerLevel2Purchased() const { return IsPermanentBoostPurchased(1); }
    /// -1 once all are bought.
    int GetNextPermanentProfitBoostIndex() const;

    // The special bundle of the day
    bool HasAnySpecialProductBeenBought() const;
    /// 0 when none was.
    int HighestSpecialProductIndexThatWasBought() const;
    static bool HaveAllProductsBeenBoughtAtLeastOnce(const std::vector<int>& listToCheck, int checkItemsBeforeIndex);
    /// The bundle to offer now. The first call of a day draws it.
    int GetNextSpecialHardProductIndex();

    // Profit multipliers. A `chickenIndex` of -1 means the multiplier for all chickens.
    /// Only levels priced in hard currency count.
    float GetCurrentChickenProfitMultiplier(int chickenIndex) const;
    void UpdateMultiplierUpgradeProfitFactors();
    /// -1 for an invalid index.
    int GetUpgradeMultiplierPurchases(int upgradeIndex) const;
    /// The best level bought: its row's index (or -1), its row (or null), its multiplier (or 1), its level (or 0).
    int GetHighestPurchasedIAPMultiplierLevelDatabaseIndex(int chickenIndex, Currency currency) const;
    const IAPMultiplierData* GetHighestPurchasedIAPMultiplierData(int chickenIndex, Currency currency) const;
    float GetHighestPurchasedIAPMultiplier(int chickenIndex, Currency currency) const;
    int GetHighestPurchasedIAPMultiplierLevel(int chickenIndex, Currency currency) const;
    int GetMaxIAPMultiplierLevel(int chickenIndex, Currency currency) const;
    /// Null once all are bought.
    const IAPMultiplierData* GetNextUnpurchasedMultiplierData(int chickenIndex, Currency currency) const;
    /// For each ladder of levels, the next one to buy, or its top once all are bought.
    std::vector<const IAPMultiplierData*> GetAvailableMultiplierUpgrades() const;

private:
    static void CountPurchase(std::vector<int>& purchases, int index, const char* caller);
    int LeastBoughtSpecialProductIndex() const;
    int DrawSpecialProductIndex();
    /// The rows for those chickens in that currency, in table order.
    std::vector<const IAPMultiplierData*> Ladder(int chickenIndex, Currency currency) const;
    bool IsBought(const IAPMultiplierData& row) const;

    const ItemDatabase* _itemDatabase = nullptr;
    float currentUpgradeAllChickenProfitMultiplier = 1;
    std::vector<float> currentUpgradeChickenMultipliers;
};

}  // namespace henvale
