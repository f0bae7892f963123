/*
 * Checks the shop's products against the store, and the choice and timing of special offers,
 * inside a running game. Products must be set up before they are asked for a title, which is
 * possible once the store is ready. Purchase counts live in the game's state and decide which
 * bundle comes next.
 */
#include <gmock/gmock.h>

#include "core/controller/Game.h"
#include "core/store/IAPProductDatabase.h"
#include "drive/Driver.h"
#include "platform/services/Store.h"
#include "support/Farm.h"

namespace henvale {
namespace {

TEST(Catalogue, TheStoreKnowsEveryProductAndEachTwinPaysDouble) {
    Driver game{Farm()};
    // The store need not be ready at once, so this has to come before any product is set up.
    game.WaitUntil([] { return Store::Get().IsReady(); });
    const IAPProductDatabase& shop = IAPProductDatabase::Get();
    for (const auto* list :
         {&shop.hardProducts, &shop.specialHardProducts, &shop.starterPacks, &shop.permanentProfitMultipliers}) {
        for (const IAPProductData& product : *list) {
            product.InitProduct();
            EXPECT_NE(product.GetTitle(), "") << product.GetStoreId();
            // A permanent boost is the one kind of product that has no payouts, and any other must
            // have some.
            EXPECT_EQ(product.GetPayouts().empty(), product.isPermanentProfitBoostProduct);
        }
    }
    for (const IAPProductData& bundle : shop.hardProducts) {
        // The bundle's databaseIndex picks its twin, so both lists have to keep the same order.
        const IAPProductData& twin = shop.specialHardProducts[bundle.databaseIndex];
        EXPECT_EQ(twin.GetPayouts().at(0).amount, 2 * bundle.GetPayouts().at(0).amount);
        EXPECT_EQ(twin.GetCurrentPriceString(), bundle.GetCurrentPriceString());
    }
}

TEST(Catalogue, HoursOfProfitPayAMinimumOnAnEmptyFarm) {
    const Driver game{Farm()};
    const SoftProductData pack{.basePrice = {Currency::HARD, 20}, .hoursOfProfit = 4};
    // A farm without hens earns nothing in four hours, so the 2000 comes from the minimum.
    EXPECT_EQ(pack.GetProfitsEarned(), MoneyValue(Currency::SOFT, 2000));
}

TEST(Catalogue, TheDaysBundleIsOneNotYetTriedAndHoldsUntilBought) {
    Driver game{Farm().With([](GameState& state) {
        state.iapSaveData->specialhardProductPurchases = {1, 1, 0, 0, 0};
    })};
    EXPECT_EQ(Game::State().iapSaveData->GetNextSpecialHardProductIndex(), 2);
    game.Restart(60);
    // Taken after the restart, so that it refers to the state the game now holds.
    IAPSaveData& purchases = *Game::State().iapSaveData;
    EXPECT_EQ(purchases.GetNextSpecialHardProductIndex(), 2);
    purchases.AddSpecialHardProductPurchase(2);
    EXPECT_EQ(purchases.GetNextSpecialHardProductIndex(), 3);
    purchases.AddSpecialHardProductPurchase(4);
    // Bundle 3 was offered but not bought, yet the choice returns to 0 and not to 3.
    EXPECT_EQ(purchases.GetNextSpecialHardProductIndex(), 0);
}

TEST(Catalogue, AnOfferRunsItsFullTimeAcrossADaylightSavingChange) {
    Driver game{Farm()};
    LimitedTimeOffer offer(IAPProductDatabase::Get().starterPacks[0], 48);
    offer.StartOffer();
    // The local clock changes during the offer. By elapsed time, 47.5 of the 48 hours have gone,
    // which leaves 30 minutes.
    game.device.clock.ChangeUtcOffsetAt(DateTime::UtcNow().AddHours(5), TimeSpan::FromHours(1));
    game.device.clock.Advance(TimeSpan::FromHours(47.5));
    offer.ProcessOffer();
    EXPECT_EQ(offer.ValidTimeLeft(), TimeSpan::FromMinutes(30));

    game.device.clock.Advance(TimeSpan::FromMinutes(30));
    // The offer is processed again after the clock moves, before it is asked whether it has
    // expired.
    offer.ProcessOffer();
    EXPECT_TRUE(offer.HasOfferExpired());
}

}  // namespace

}  // namespace henvale
