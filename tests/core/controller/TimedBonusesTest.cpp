/*
 * Checks what the game grants or offers by the clock: ad boosts, wheel spins, gifts for returning,
 * the request for a rating and the starter packs. The tests move time with Wait while playing,
 * Background while the app is away and Restart for a gap between two launches. The short waits
 * after such a jump give the running game time to notice it, so the expectations come after them.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "platform/services/Notifications.h"
#include "progression/tutorial/QuestManager.h"
#include "support/Farm.h"

namespace henvale {
namespace {

bool IsScheduled(int id) {
    return Notifications::Get().Find(id).has_value();
}

// A use lasts three hours and uses add up, so two make six hours. Of eight uses two are then gone,
// and the remaining six are not topped up when the boost ends. Only after those six are spent as
// well does the count return to eight.
TEST(AdBoost, StacksEndsAndRefillsOnlyWhenAllUsesAreSpent) {
    Driver game{Farm()};
    GameController& controller = game.Controller();
    game.Wait(2s);
    controller.OnFinishedProfitBoostAd();
    controller.OnFinishedProfitBoostAd();
    EXPECT_EQ(controller.AdBoostTimeLeft(), TimeSpan::FromHours(6));
    EXPECT_TRUE(IsScheduled(GameController::NOTIFICATION_ID_AD_BOOST));
    game.Background(6h);
    game.Wait(2s);
    EXPECT_FALSE(controller.IsAdBoostEnabled());
    EXPECT_EQ(controller.AdBoostsLeft(), 6);

    // It is three in the afternoon, so the fourth of these ends at night.
    for (int i = 0; i < 4; ++i) controller.OnEnableAdBoost();
    EXPECT_FALSE(IsScheduled(GameController::NOTIFICATION_ID_AD_BOOST));
    for (int i = 0; i < 2; ++i) controller.OnEnableAdBoost();
    game.Wait(2s);
    EXPECT_EQ(controller.AdBoostsLeft(), 0);
    // The six uses since the last boost ended add up to eighteen hours, so this is just the time
    // until the whole stack has run out.
    game.Background(18h);
    game.Wait(2s);
    EXPECT_EQ(controller.AdBoostsLeft(), 8);
}

// A spin comes back every ten minutes, up to two. An absence of 25 minutes holds two such spans,
// 15 minutes one and 5 minutes none.
TEST(WheelSpins, RefillWhileAwayAndWhilePlaying) {
    for (const auto& [away, spins] : {std::pair{25min, 2}, {15min, 1}, {5min, 0}}) {
        Driver game{Farm()};
        game.Controller().UseWheelSpin();
        game.Controller().UseWheelSpin();
        game.Restart(away);
        EXPECT_EQ(game.State().wheelSpinsLeft, spins);
        // The countdown starts afresh at the launch: after 15 minutes away one spin is granted,
        // and the other five minutes do not shorten the wait for the next.
        EXPECT_NEAR(game.Controller().SpinwheelRefillTimeLeft().TotalMinutes(), 10, 0.01);

        game.Background(10min);
        game.Wait(3s);
        // One more span adds one spin, except in the 25 minute case, where two is already the
        // most.
        EXPECT_EQ(game.State().wheelSpinsLeft, std::min(spins + 1, 2));
    }
}

// Eight days away pass the marks of both the D3 and the D7 gift, yet this return gives only D3. D7
// follows at the next launch without further absence, and the launch after that has nothing left
// to give.
TEST(ReturnGifts, ComeOnePerReturnEvenInTheFirstRun) {
    Driver game{Farm().With([](GameState& s) { s.notificationGiftsAreSet = false; })};
    GameController::firstPlaySession = true;
    game.Wait(1s);
    EXPECT_TRUE(IsScheduled(GameController::NOTIFICATION_ID_NOTIFICATION_GIFT_D90));

    game.Background(8 * 24h);
    game.WaitFor("CollectRewardDialog");
    EXPECT_TRUE(game.State().notificationGiftD3);
    EXPECT_FALSE(game.State().notificationGiftD7);
    EXPECT_FALSE(game.Controller().ShowNotificationGiftASAP());

    game.Restart();
    game.WaitFor("CollectRewardDialog");
    EXPECT_TRUE(game.State().notificationGiftD7);
    game.Restart();
    game.Wait(2s);
    EXPECT_FALSE(game.IsOpen("CollectRewardDialog"));
    // Two gifts of 2 each, so neither was paid twice over the restarts.
    EXPECT_EQ(game.Money(Currency::HARD), 4);
}

// Four days away earn the D3 gift, but the offline earnings dialog is open first and the gift has
// to wait. Quitting at that point must not lose it.
TEST(ReturnGifts, OneThatWaitsOutlivesQuittingAndComesBeforeTheSleepersTutorial) {
    Driver game{Farm().WithHens(3).With([](GameState& s) { s.sleepingChickensTutorialComplete = false; })};
    game.Wait(7s);
    game.Restart(4 * 24h);
    game.Wait(2s);
    ASSERT_TRUE(game.IsOpen("OfflineEarningsDialog"));
    ASSERT_TRUE(game.Controller().ShowNotificationGiftASAP());

    game.Restart();
    game.WaitFor("CollectRewardDialog");
    game.Wait(1s);
    // The sleepers' tutorial is still due on this farm, and must not start while the gift is on
    // the screen.
    EXPECT_FALSE(QuestManager::tutorialRunning);
    game.Restart();
    EXPECT_EQ(game.Money(Currency::HARD), 2);
}

// The last request lies thirty minutes back, which does not yet bring up the dialog. After one
// more minute it is due, but it is held back while the device is offline and appears once the
// connection returns.
TEST(RateApp, AsksASeasonedPlayerAfterAWaitThatGrows) {
    Driver game{Farm().With([](GameState& s) {
        s.userHasRatedApp = false;
        s.userAppRatingPopupCount = 1;
        s.userAppRatingLastPopupTime = s.lastPlayTime.AddMinutes(-30);
        s.statistics.lifetimePlayTime = TimeSpan::FromMinutes(15);
    })};
    game.State().statistics.sessionPlayTime = TimeSpan::FromMinutes(3);
    game.Wait(4s);
    EXPECT_FALSE(game.IsOpen("RateAppDialog"));
    game.SetOnline(false);
    game.Background(1min);
    game.Wait(2s);
    EXPECT_FALSE(game.IsOpen("RateAppDialog"));
    game.SetOnline(true);
    game.Wait(2s);
    EXPECT_TRUE(game.IsOpen("RateAppDialog"));
}

TEST(StarterPacks, StartAfterFiveMinutesAndGiveWayToTheLaterOnesAtAReset) {
    Driver game{Farm()};
    const auto running = [&] {
        // The wait belongs to the helper because offers start and end while the game runs. Reading
        // them straight after a change would show the old set.
        game.Wait(4s);
        std::vector<int> packs;
        for (const LimitedTimeOffer& offer : game.State().limitedTimeOffers) {
            if (offer.IsOfferCurrentlyRunning()) packs.push_back(offer.databaseIndex);
        }
        return packs;
    };
    EXPECT_THAT(running(), testing::IsEmpty());
    game.State().statistics.lifetimePlayTime = TimeSpan::FromMinutes(5);
    EXPECT_THAT(running(), testing::ElementsAre(0, 1));
    // The tolerance of 0.01 hours is 36 seconds, which leaves room for the seconds spent waiting
    // since the offer began.
    EXPECT_NEAR(game.Controller().GetStarterPackOffer(0)->ValidTimeLeft().TotalHours(), 48, 0.01);

    // The reset ends packs 0 and 1 long before their 48 hours are over and starts 2 and 3. Those
    // have run out 30 hours later, and another reset starts them again.
    game.Controller().StartPrestigeReset(false);
    EXPECT_THAT(running(), testing::ElementsAre(2, 3));
    game.Restart(30h);
    EXPECT_THAT(running(), testing::IsEmpty());
    game.Controller().StartPrestigeReset(false);
    EXPECT_THAT(running(), testing::ElementsAre(2, 3));
}

}  // namespace
}  // namespace henvale
