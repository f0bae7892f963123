/*
 * Buys products in a driven game and checks the currency paid, the saved purchase counts and the
 * views left open. Most tests tap a buy button in the shop and go through the store's checkout.
 * Two hand a completed product straight to PurchaseManager, which reaches cases that the shop's
 * buttons do not produce.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "core/store/PurchaseManager.h"
#include "drive/Driver.h"
#include "platform/services/Store.h"
#include "support/Shopping.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(Purchase, EachKindOfProductPaysOnceAndSurvivesAKill) {
    struct Case {
        const char* tab;
        const char* buyButton;
        float cash;
        float coins;
        // Points to the list in which this kind is counted, so that the one loop can check each
        // kind against its own list.
        std::vector<int> IAPSaveData::*counts;
    };
    const Case cases[] = {
        {"CashTab", "\"$49.99\"", 1400, 0, &IAPSaveData::hardProductPurchases},
        {"DealsTab", "DoubleCashRow/BuyButton", 40, 0, &IAPSaveData::specialhardProductPurchases},
        {"DealsTab", "CheapPackRow/BuyButton", 60, 10000, &IAPSaveData::starterPackPurchases},
        {"DealsTab", "EggCookerRow/BuyButton", 0, 0, &IAPSaveData::permanentProfitBoostPurchases},
    };
    for (const Case& product : cases) {
        SCOPED_TRACE(product.buyButton);
        Driver game{RegularCustomer()};
        game.Wait(OFFERS_START);
        // Fixes the special offer before the shop opens, so that the DoubleCashRow case does not
        // depend on which one was drawn.
        game.State().iapSaveData->randomSpecialProductIndexOfToday = 0;
        OpenShop(game, product.tab);
        Purchase(game, product.buyButton);
        // The egg cooker pays no currency, so there is nothing to collect and no dialog may open.
        EXPECT_EQ(game.IsOpen("IAPCollectDialog"), product.cash > 0);

        // Nobody has tapped the collect button yet. The money therefore has to be credited and
        // saved with the purchase itself, or it would be lost here.
        game.Kill();
        EXPECT_EQ(game.Money(Currency::HARD), product.cash);
        EXPECT_EQ(game.Money(), product.coins);
        // Exactly one entry may be 1, which fails both for a purchase counted twice (2) and for
        // one recorded under two indices. The leading star binds tighter than the member pointer,
        // so it dereferences the save data and not the list.
        EXPECT_THAT(*game.State().iapSaveData.*product.counts, testing::Contains(1).Times(1));
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

TEST(Purchase, TheTopBarCountsAgainAfterAResetTookTheCollectDialogAway) {
    Driver game{Farm()};
    OpenShop(game, "CashTab");
    Purchase(game, "\"$49.99\"");
    ASSERT_TRUE(game.IsOpen("IAPCollectDialog"));
    // The top bar waits for the dialog before it shows new money. Here the dialog disappears
    // uncollected, so the bar has to catch up without it.
    game.Controller().StartPrestigeReset(false);
    game.Wait(3s);
    EXPECT_TRUE(game.Sees("1400"));
}

TEST(Purchase, CancellingGivesNothingAndLeavesTheShopUsable) {
    Driver game{Farm()};
    OpenShop(game, "DealsTab");
    TapAndSettle(game, "EggCookerRow/BuyButton");
    EXPECT_TRUE(game.Sees("No money is charged."));
    // The checkout is left once by its own button and once by the back key. The purchase at the
    // end shows that neither way leaves a pending one behind to block the shop.
    TapAndSettle(game, "CancelButton");
    TapAndSettle(game, "EggCookerRow/BuyButton");
    game.Back();
    game.Wait(0.5);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ShopDialog"));
    EXPECT_THAT(game.State().iapSaveData->permanentProfitBoostPurchases, Each(0));

    Purchase(game, "EggCookerRow/BuyButton");
    EXPECT_TRUE(game.State().iapSaveData->IsEggCookerLevel1Purchased());
}

TEST(Purchase, TheCheckoutIsTheStoresOwnAndLeavesTheShopOnTop) {
    Driver game{Farm()};
    OpenShop(game, "CashTab");
    TapAndSettle(game, "\"$49.99\"");
    ASSERT_TRUE(game.Sees("No money is charged."));
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ShopDialog"));
    EXPECT_TRUE(ShopDialog::IsOnTop());

    TapAndSettle(game, "ConfirmButton");
    EXPECT_EQ(game.Money(Currency::HARD), 1400);
    for (const Json& event : game.device.host.events) {
        EXPECT_THAT(event["name"].AsString(), Not(HasSubstr("PurchaseSheet")));
    }
}

TEST(Purchase, TheCompletedProductsIdDecidesWhatIsRecorded) {
    Driver game{Farm()};
    PurchaseManager& purchases = *PurchaseManager::Instance();
    // The product in progress is set to a starter pack on purpose, while the store reports
    // "cash.2". The count has to land at index 1 of the hard products, not with the packs.
    purchases.currentProductData = purchases.GetStarterPack(0);
    purchases.OnPurchaseComplete(*Store::Get().FindProductWithId("cash.2"));

    EXPECT_EQ(game.State().iapSaveData->hardProductPurchases.at(1), 1);
    EXPECT_THAT(game.State().iapSaveData->starterPackPurchases, Each(0));
}

TEST(Purchase, AnUnknownProductStillPaysTheCurrenciesThatTheGameKnows) {
    Driver game{Farm()};
    // The unsupported payout comes first, so the 7 prestige shows that it is skipped and logged
    // without stopping those after it.
    PurchaseManager::Instance()->OnPurchaseComplete(
        {.id = "retired.1",
         .payouts = {{.subtype = "Marbles", .quantity = 3}, {.subtype = "PrestigeCurrency", .quantity = 7}}});

    EXPECT_EQ(game.Money(Currency::PRESTIGE), 7);
    EXPECT_FALSE(game.IsOpen("IAPCollectDialog"));
    EXPECT_TRUE(game.Logged("\"Marbles\" is unsupported"));
    EXPECT_THAT(game.State().iapSaveData->hardProductPurchases, Each(0));
}

TEST(Purchase, APackIsCountedIntoTheTopBarAndLeavesTheShop) {
    Driver game{RegularCustomer()};
    game.Wait(OFFERS_START);
    OpenShop(game, "DealsTab");
    Purchase(game, "CheapPackRow/BuyButton");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("HardAmount"), "60");
    EXPECT_EQ(game.TextOf("SoftAmount"), "10.000k");
    // The purchase is already credited, but the bar stays at 0 until the dialog has been
    // collected.
    EXPECT_EQ(game.TextOf("HardMoney/Amount"), "0");

    game.Tap("IAPCollectDialog/CollectButton");
    // A second tap in a row must not count the pack again: the bar has to end at 60, not 120, and
    // the shop has to stay open.
    game.Tap("IAPCollectDialog/CollectButton");
    game.Wait(2);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ShopDialog"));
    EXPECT_EQ(game.TextOf("HardMoney/Amount"), "60");
    EXPECT_FALSE(game.Find("CheapPackRow"));
    EXPECT_TRUE(game.Find("ExpensivePackRow"));
}

}  // namespace
}  // namespace henvale
