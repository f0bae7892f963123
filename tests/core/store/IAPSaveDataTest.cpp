/*
 * Checks how purchases are counted per product and how the multiplier ladders decide what is
 * offered next. The fixture holds small product and item tables in memory. Each test fills or
 * resizes them, builds the save data from them, then records purchases and reads counts, offers
 * and multipliers back.
 */
#include "core/store/IAPSaveData.h"

#include <gmock/gmock.h>

#include "core/data/ItemDatabase.h"
#include "core/store/IAPProductDatabase.h"
#include "platform/device/LogRecorder.h"

namespace henvale {
namespace {

using testing::ElementsAre;

class Purchases : public testing::Test {
protected:
    Purchases() {
        items.chickTypes.resize(2);
        store.hardProducts.resize(3);
        store.starterPacks.resize(1);
        store.permanentProfitMultipliers.resize(2);
    }

    // Ids follow the order of these calls, starting at 0, and the expected lists of ids rely on
    // that.
    void AddLevel(int chicken, int order, float multiplier, Currency currency = Currency::HARD) {
        IAPMultiplierData row;
        row.itemDataBase = &items;
        row.chickenTypeEffectIndex = chicken;
        row.sameTypeOrderIndex = order;
        row.profitMultiplier = multiplier;
        row.price.currency = currency;
        row.AddNewDatabaseItem(row);
    }

    static std::vector<int> OnOffer(const IAPSaveData& purchases) {
        std::vector<int> ids;
        for (const IAPMultiplierData* row : purchases.GetAvailableMultiplierUpgrades()) ids.push_back(row->databaseId);
        return ids;
    }

    LogRecorder log;
    ItemDatabase items;
    IAPProductDatabase store;
};

TEST_F(Purchases, ANewProductKeepsTheCountsAndALostOneResetsThem) {
    IAPSaveData purchases(store, items);
    purchases.AddHardProductPurchase(1);
    store.hardProducts.resize(4);
    purchases.CheckForNewItems(store);
    EXPECT_THAT(purchases.hardProductPurchases, ElementsAre(0, 1, 0, 0));

    // Shrinking the table drops even the count at index 1, which would still fit, and logs one
    // error. Growing it before only appended a zero.
    store.hardProducts.resize(2);
    purchases.CheckForNewItems(store);
    EXPECT_THAT(purchases.hardProductPurchases, ElementsAre(0, 0));
    EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(Purchases, EachLadderOffersItsNextLevelAndThenItsTop) {
    // Ids 0, 1 and 2 carry the order indices 2, 0 and 1, so the ladder has to be climbed as 1, 2,
    // 0 and not by id.
    AddLevel(1, 2, 5);
    AddLevel(1, 0, 2);
    AddLevel(1, 1, 3);
    AddLevel(-1, 0, 10);
    AddLevel(1, 0, 99, Currency::SOFT);
    IAPSaveData purchases(store, items);
    EXPECT_THAT(OnOffer(purchases), ElementsAre(3, 1, 4));

    purchases.AddMultiplierUpgradePurchase(1);
    purchases.AddMultiplierUpgradePurchase(4);
    // Row 4 is the only level of its ladder, so it stays on offer although it has just been
    // bought.
    EXPECT_THAT(OnOffer(purchases), ElementsAre(3, 4, 2));
    EXPECT_EQ(purchases.GetCurrentChickenProfitMultiplier(1), 2) << "a level bought with soft currency has no effect";

    purchases.AddMultiplierUpgradePurchase(2);
    purchases.AddMultiplierUpgradePurchase(0);
    EXPECT_THAT(OnOffer(purchases), ElementsAre(3, 0, 4));
    EXPECT_EQ(purchases.GetCurrentChickenProfitMultiplier(1), 5);
    // Levels are counted from one: the top row has order index 2 and reads as level 3.
    EXPECT_EQ(purchases.GetHighestPurchasedIAPMultiplierLevel(1, Currency::HARD), 3);
    EXPECT_EQ(purchases.GetCurrentChickenProfitMultiplier(0), 1);
    EXPECT_EQ(purchases.GetCurrentChickenProfitMultiplier(-1), 1);
}

TEST_F(Purchases, CookersComeInOrderAndAnUnknownPackCountsAsBought) {
    IAPSaveData purchases(store, items);
    for (const int next : {0, 1}) {
        EXPECT_EQ(purchases.GetNextPermanentProfitBoostIndex(), next);
        purchases.AddPermanentProfitBoostPurchase(next);
    }
    EXPECT_EQ(purchases.GetNextPermanentProfitBoostIndex(), -1);
    EXPECT_FALSE(purchases.HasPackBeenPurchased(0));
    // The store has a single starter pack, so index 1 lies outside the table.
    EXPECT_TRUE(purchases.HasPackBeenPurchased(1));
}

}  // namespace

}  // namespace henvale
