/*
 * Starts whole games from a RegularCustomer save and taps through them to check the offer items on
 * the play screen. An item must lead to its shop page and let its tutorial finish, disappear when
 * its time is up, and ignore a press during the tap cooldown. Nothing can be looked up before
 * OFFERS_START has passed, so each game waits that long first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "drive/Driver.h"
#include "support/Shopping.h"

namespace henvale {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

TEST(OfferItems, EachLeadsToItsTabAndItsTutorialFindsItsTarget) {
    struct Case {
        const char* item;
        const char* page;
        bool GameState::*tutorialComplete;
        bool stays;
    };
    const Case cases[] = {
        {"StarterPackItem", "DealsPage", &GameState::starterPacksTutorialComplete, true},
        {"EggCookerItem", "DealsPage", &GameState::eggCookerTutorialComplete, false},
        {"DoubleCashItem", "CashPage", &GameState::doubleCashDealTutorialComplete, false},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.item);
        // A new game per case, with just this tutorial unfinished, so no case sees what an earlier
        // one left behind.
        Driver game{RegularCustomer().With([&](GameState& state) { state.*offer.tutorialComplete = false; })};
        game.Wait(OFFERS_START);
        TapAndSettle(game, offer.item);
        EXPECT_TRUE(game.Find(offer.page));
        // Ten taps at most: a tutorial that gets stuck fails the check below instead of looping
        // forever.
        for (int taps = 0; taps < 10 && !(game.State().*offer.tutorialComplete); ++taps) {
            game.Wait(1);
            game.Tap(Vec2{360, 20});
        }
        EXPECT_TRUE(game.State().*offer.tutorialComplete);
        EXPECT_EQ(game.Find(std::string(offer.item) + "/Disc") != nullptr, offer.stays);
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

TEST(OfferItems, ThePackCountsWholeDaysAsHoursAndExpires) {
    Driver game{RegularCustomer()};
    game.Wait(OFFERS_START);
    EXPECT_THAT(game.TextOf("StarterPackItem/Chip"), StartsWith("47:59:"));
    OpenShop(game, "DealsTab");
    EXPECT_TRUE(game.Find("CheapPackRow"));

    game.device.clock.Advance(TimeSpan::FromHours(48));
    game.Wait(OFFERS_START);
    EXPECT_FALSE(game.Find("StarterPackItem"));
    EXPECT_FALSE(game.Find("#PackRow"));
}

TEST(OfferItems, TheDoubleBundleRunsOutAtMidnightEvenUnderADialog) {
    const DateTime lateEvening{2026, 3, 2, 23, 59, 30, DateTimeKind::UTC};
    Driver game{RegularCustomer().SavedAt(lateEvening), {.start = lateEvening}};
    game.Wait(OFFERS_START);
    // Of the 30 seconds left at the start, 20 to 29 remain after the wait. The next 30 seconds
    // therefore cross midnight while the menu covers the item.
    EXPECT_THAT(game.TextOf("DoubleCashItem/Chip"), StartsWith("00:00:2"));
    TapAndSettle(game, "MenuButton");
    game.Wait(30s);
    EXPECT_FALSE(game.Find("DoubleCashItem/Disc"));
    EXPECT_TRUE(game.Find("EggCookerItem/Disc"));
}

TEST(OfferItems, APressRightAfterTappingAHenIsIgnoredAndARealOneIsRemembered) {
    Driver game{RegularCustomer()};
    game.Wait(OFFERS_START);
    game.Controller().StartTabCooldown();
    game.Tap("EggCookerItem");
    EXPECT_FALSE(game.IsOpen("ShopDialog"));

    TapAndSettle(game, "EggCookerItem");
    // The item is still gone after a restart, so the press must have reached the save.
    game.Restart();
    game.Wait(OFFERS_START);
    EXPECT_FALSE(game.Find("EggCookerItem/Disc"));
}

}  // namespace
}  // namespace henvale
