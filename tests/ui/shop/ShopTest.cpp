/*
 * Plays the shop from opening to payment: which tab it shows, how the deals are ordered, what a
 * purchase changes and how a closed store or a failed video is survived. The tests set the game
 * state or the simulated device's conditions, go through the shop with real taps, then read rows,
 * texts and balances back. Where rows depend on state, that state is set before the shop opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "core/store/IAPProductDatabase.h"
#include "drive/Driver.h"
#include "platform/graphics/Text.h"
#include "support/Shopping.h"
#include "ui/hud/TopMenu.h"
#include "ui/shop/IAPListItemBehaviour.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes the siblings of FreeCashRow in child order, which stands for their order on the page.
// Inactive rows are skipped, since they stay in the scene without being shown.
std::vector<std::string> DealRows(Driver& game) {
    std::vector<std::string> names;
    for (const SceneObject* row : game.Get("FreeCashRow").Parent()->Children()) {
        if (row->IsActive()) names.push_back(row->name);
    }
    return names;
}

TEST(Shop, ReopensOnTheLastTab) {
    Driver game{Farm()};
    OpenShop(game, "PrestigeTab");
    game.Back();
    game.Wait(0.5);
    TapAndSettle(game, "ShopButton");
    EXPECT_TRUE(game.Sees("10% to all profits"));
    EXPECT_FALSE(game.Find("DealsPage"));
}

TEST(Shop, WhatIsFreeAndReadyMovesUpTheDeals) {
    Driver game{Farm()};
    game.Wait(12s);
    // Sets the state first, then opens the shop and reads the rows. The last tap closes the shop
    // again, so the next call opens it afresh with its own values.
    const auto dealsWith = [&game](double minutesToGift, int spins) {
        game.State().taskSaveData->nextDailyGiftDateTime = DateTime::UtcNow() + TimeSpan::FromMinutes(minutesToGift);
        game.State().wheelSpinsLeft = spins;
        OpenShop(game, "DealsTab");
        std::vector<std::string> rows = DealRows(game);
        TapAndSettle(game, "ShopButton");
        return rows;
    };
    // A gift due in 3 minutes and 2 spins put both rows on top. With 10 minutes and 1 spin both
    // sink below the paid deals, and the gift then comes after the wheel.
    EXPECT_THAT(dealsWith(3, 2),
                ElementsAre("DailyGiftRow", "SpinWheelRow", "EggCookerRow", "DoubleCashRow", "FreeCashRow"));
    EXPECT_THAT(dealsWith(10, 1),
                ElementsAre("EggCookerRow", "DoubleCashRow", "FreeCashRow", "SpinWheelRow", "DailyGiftRow"));
}

TEST(Shop, SellsBothEggCookersInTurn) {
    Driver game{Farm()};
    OpenShop(game, "DealsTab");
    EXPECT_TRUE(game.Sees("(2x profits)"));
    Purchase(game, "EggCookerRow/BuyButton");
    // The first purchase brings the total to 2 and turns the same row into the 5x offer. The
    // second leaves nothing to sell, so the row goes.
    EXPECT_EQ(GameEconomy::GetEggCookerProfitBoostTotal(), 2);
    EXPECT_TRUE(game.Sees("(5x profits)"));
    Purchase(game, "EggCookerRow/BuyButton");
    EXPECT_FALSE(game.Find("EggCookerRow"));
}

TEST(Shop, WaitsForTheStoreThenListsTheBundlesWithTheDealInItsPlace) {
    Driver game{RegularCustomer(), {.conditions = {.storeOpen = false}}};
    game.Wait(OFFERS_START);
    game.State().iapSaveData->randomSpecialProductIndexOfToday = 1;
    OpenShop(game, "DealsTab");
    EXPECT_FALSE(game.CanTouch("CheapPackRow/BuyButton"));
    EXPECT_TRUE(game.Find("EggCookerRow/OfflineOverlay"));
    TapAndSettle(game, "CashTab");
    EXPECT_TRUE(game.IsVisible("LoadOverlay"));

    // The store opens while the cash page is showing. The page has to notice by itself within 1.5
    // seconds, without being reopened.
    game.device.host.conditions.storeOpen = true;
    game.Wait(1.5);
    EXPECT_FALSE(game.Find("LoadOverlay"));
    std::vector<std::string> amounts;
    for (const auto* card : game.Get("Bundles").GetAllInChildren<IAPListItemBehaviour>())
        amounts.push_back(game.TextOf(card->itemDescription));
    EXPECT_THAT(amounts, ElementsAre("20", "220", "240", "520", "1400"));

    TapAndSettle(game, "DealsTab");
    EXPECT_FALSE(game.Find("OfflineOverlay"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Shop, APackRowIgnoresPressesDuringTheTapCooldown) {
    Driver game{RegularCustomer()};
    game.Wait(OFFERS_START);
    OpenShop(game, "DealsTab");
    // Scrolling comes before the cooldown starts, so it uses up none of it. The row must also be
    // in reach, or the tap would miss and the check below would pass for the wrong reason.
    game.ScrollTo("CheapPackRow/BuyButton");
    game.Controller().StartTabCooldown();
    game.Tap("CheapPackRow/BuyButton");
    // Allows the time a dialog needs to open, so that a late one would still be caught.
    game.Wait(DIALOG_OPENING_SECONDS);
    EXPECT_FALSE(game.Sees("No money is charged."));

    TapAndSettle(game, "CheapPackRow/BuyButton");
    EXPECT_TRUE(game.Sees("No money is charged."));
}

TEST(Shop, HoursOfProfitCostCashAndLeadToTheBundlesWithoutIt) {
    // 25 cash pays for the first pack at 20 and leaves 5, too little for a second one.
    Driver game{Farm().WithHens(9).WithMoney(25, Currency::HARD)};
    OpenShop(game, "CoinsTab");
    // Read before the purchase, so the payout is held against what was on offer at that moment.
    const float promised = IAPProductDatabase::Get().softProducts.at(0).GetProfitsEarned().amount;
    SceneObject& buyButton = *game.Get("Packs").Child(0).FindChild("BuyButton");
    TapAndSettle(game, buyButton);
    EXPECT_EQ(game.Money(), promised);
    EXPECT_EQ(game.Money(Currency::HARD), 5);
    EXPECT_FALSE(game.Find("HardAmount"));

    // Closes what the purchase put over the shop. The shop itself stays open, which keeps
    // buyButton valid for the second tap.
    game.Back();
    game.Wait(0.5);
    // The flag is static: left set, it would keep holding back the money label after the purchase
    // is over.
    EXPECT_FALSE(TopMenu::moneyLabelUpdatePaused);
    TapAndSettle(game, buyButton);
    EXPECT_TRUE(game.Sees("See the cash")) << "the player is in the shop already";
    EXPECT_FALSE(game.Sees("To the shop"));
    TapAndSettle(game, "GoToShopButton");
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "ShopDialog"));
    EXPECT_TRUE(game.Find("CashPage"));

    // Both halves of the purchase must outlast the kill: the coins gained and the 20 cash spent.
    // The refused second tap must not show up in either.
    game.Kill();
    EXPECT_EQ(game.Money(), promised);
    EXPECT_EQ(game.Money(Currency::HARD), 5);
}

TEST(Shop, AVideoPaysOneCashAndAFailedOneCanBeTriedAgain) {
    Driver game{RegularCustomer()};
    game.Wait(OFFERS_START);
    OpenShop(game, "CashTab");
    // The failed video pays nothing and must leave the button usable, because the same button is
    // tapped again in the same open shop.
    game.SetAds(AdCondition::FAIL);
    game.Tap("FreeCashButton");
    game.Wait(5s);
    EXPECT_EQ(game.Money(Currency::HARD), 0);

    game.SetAds(AdCondition::READY);
    game.Tap("FreeCashButton");
    game.Wait(8s);
    EXPECT_EQ(game.Money(Currency::HARD), 1);
}

}  // namespace
}  // namespace henvale
