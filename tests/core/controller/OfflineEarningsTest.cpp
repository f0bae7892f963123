/*
 * Checks what a hen earns while the app is in the background, closed or killed, on a simulated
 * clock. Each test starts from an emptied pile and wallet, sends the game away for a set time and
 * compares the money paid or offered with what Laid works out for that time. A payout starts a
 * guard of six seconds in which a further return pays nothing, so many steps wait seven seconds to
 * get past it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/data/ItemDatabase.h"
#include "drive/Driver.h"
#include "platform/scene/Engine.h"
#include "support/Farm.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ChickType HEN = ChickType::DIAMOND;

/// What she lays in that time, in whole coins.
float Laid(float seconds) {
    // The type's enum value is its index in the table. At 10 coins an egg and 5 seconds between
    // eggs, 600 seconds give 1200.
    const ChickData& hen = ItemDatabase::Get().chickTypes.at(static_cast<std::size_t>(HEN));
    return std::round(seconds * hen.eggValue.amount / hen.layEggFreq);
}

/// One hen, with the cooldown of the launch over and nothing in the pile or the wallet.
class TimeAway : public testing::Test {
protected:
    void SetUp() override {
        game.Wait(7s);
        Settle();
    }

    // Sells first and empties the wallet after; the other way round, the proceeds of the pile
    // would stay in it.
    void Settle() {
        game.Controller().SellEggPileQuietly();
        game.State().softMoneyAmount.amount = 0;
    }

    // Reads the offer without collecting it, so a test can check it while the dialog is open.
    float Offered() const { return game.Controller().GetSoftCurrencyEarnedSinceLastPlay().amount; }

    /// Presses a button of the offline dialog, and collects what comes of it.
    void Collect(const std::string& button) {
        game.Wait(1.1s);
        game.Tap("OfflineEarningsDialog/" + button);
        game.WaitUntil([&] { return game.IsOpen("CollectRewardDialog"); }, 20s);
        game.Wait(1.5s);
        game.Tap("CollectRewardDialog/CollectButton");
        game.Wait(3s);
        EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
    }

    Driver game{Farm().WithHen(0, HEN).With([](GameState& s) {
        s.statistics.freeAdSkips = 99;
        s.statistics.lifetimePlayTime = TimeSpan::FromMinutes(2);
    })};
};

// Nine and eleven seconds lie on either side of the shortest absence that pays. The short one goes
// straight to the wallet and is left out of the lifetime offline earnings.
TEST_F(TimeAway, AShortAbsenceIsPaidWithoutADialogOrNotAtAll) {
    game.Background(9s);
    EXPECT_EQ(game.Money(), 0);
    game.Background(11s);
    EXPECT_NEAR(game.Money(), Laid(11), 1);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
    EXPECT_EQ(game.State().statistics.lifetimeOfflineEarnings, 0);
}

TEST_F(TimeAway, TenMinutesPayWhatTheHenLaid) {
    game.Background(10min);
    // Nothing is paid until the player collects.
    EXPECT_EQ(game.Money(), 0);
    Collect("CollectButton");
    EXPECT_NEAR(game.Money(), Laid(600), 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(TimeAway, AVideoDoublesIt) {
    game.Background(10min);
    Collect("WatchAdButton");
    // The tolerance doubles with the amount. The wallet began at zero, so the lifetime count must
    // equal it.
    EXPECT_NEAR(game.Money(), 2 * Laid(600), 2);
    EXPECT_EQ(game.State().statistics.lifetimeOfflineEarnings, game.Money());
}

// The player who chose the video and got none still receives the single amount.
TEST_F(TimeAway, AFailedVideoPaysItPlain) {
    game.SetAds(AdCondition::FAIL);
    game.Background(10min);
    Collect("WatchAdButton");
    EXPECT_NEAR(game.Money(), Laid(600), 1);
}

// A negative time sets the clock back, once for a game in the background and once for a closed
// one.
TEST_F(TimeAway, AClockTurnedBackPaysNothing) {
    game.Background(-10min);
    game.Restart(-10min);
    EXPECT_EQ(game.Money(), 0);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
}

TEST_F(TimeAway, AHenEarnsUntilSheFallsAsleep) {
    // The delay is in minutes and Laid takes seconds. Of the 24 hours away, only this first
    // stretch earns.
    const float awakeSeconds = game.Slot(0).item()->type->sleepDelayMinutes * 60;
    game.Restart(24h);
    EXPECT_TRUE(game.Slot(0).item()->state.sleeping);
    EXPECT_NEAR(Offered(), Laid(awakeSeconds), Laid(15));
}

// These three ways of leaving share one signature, so the table of cases below can hold them as
// function pointers.
void InTheBackground(Driver& game, Driver::Duration away) {
    game.Background(away);
}
void Closed(Driver& game, Driver::Duration away) {
    game.Restart(away);
}
/// Dies in the background, as a phone ends an app, right after the save that going there makes.
void KilledInTheBackground(Driver& game, Driver::Duration away) {
    game.GetEngine().EnterBackground();
    game.Kill(away);
}

TEST_F(TimeAway, LeavingAgainRightAfterAPayoutLosesNothingOfTheNextAbsence) {
    using Leave = void (*)(Driver&, Driver::Duration);
    const struct {
        const char* name;
        Leave first, second;
    } cases[] = {
        {"background twice", InTheBackground, InTheBackground},
        {"background, then closed", InTheBackground, Closed},
        {"closed twice", Closed, Closed},
        {"closed, then killed in the background", Closed, KilledInTheBackground},
    };
    // All cases run on one game, so each begins by clearing what the last one paid. Two absences
    // of ten minutes must add up to 1200 seconds of laying, however the game was left.
    for (const auto& [name, first, second] : cases) {
        SCOPED_TRACE(name);
        Settle();
        first(game, 10min);
        second(game, 10min);
        // Quitting pays what the dialog still offers; coming straight back pays nothing more.
        game.Restart();
        EXPECT_NEAR(game.Money(), Laid(1200), Laid(5));
        // Lets the guard of the last payout run out before the next case.
        game.Wait(7s);
    }
}

TEST_F(TimeAway, AReturnWithinSixSecondsOfAPayoutIsRefusedAndStartsTheCountAgain) {
    game.Background(10min);
    // The payout of the first return started the guard, and two seconds later it still holds. The
    // refusal sets it back to its full six.
    game.Restart(2s);
    EXPECT_TRUE(game.Logged("to prevent cheating"));
    EXPECT_EQ(game.State().cheatPrevention.offlineEarningsCooldownLeft, 6);

    // Turning the clock back does not end it either.
    game.Restart(-1h);
    EXPECT_EQ(game.device.log.Count("to prevent cheating"), 2);

    // The guard has run out during these ten minutes, so the count of refusals stays at two and
    // the absence is paid in full.
    Settle();
    game.Restart(10min);
    EXPECT_EQ(game.device.log.Count("to prevent cheating"), 2);
    EXPECT_NEAR(Offered(), Laid(600), 1);
}

TEST_F(TimeAway, AKillRightAfterAnAutosaveInTheGuardHoldsItOnlyForItsSixSeconds) {
    const auto killRightAfterAnAutosaveInTheGuard = [&](Driver::Duration away) {
        // A return just before an autosave, so that the save falls in the guard's first second.
        const int saves = game.device.log.Count("doing timed save");
        game.WaitUntil([&] { return game.device.log.Count("doing timed save") > saves; }, 16s, "an autosave");
        // Autosaves come fifteen seconds apart, so the return falls 0.2 seconds before the next
        // one and the half second after it takes the game past that save. The saved guard then has
        // more than five of its six seconds left.
        game.Wait(14.8s);
        game.Background(1min);
        game.Wait(0.5s);
        // One save was awaited above and one came after the return, so the minute away added none.
        ASSERT_EQ(game.device.log.Count("doing timed save"), saves + 2);
        ASSERT_GT(game.State().cheatPrevention.offlineEarningsCooldownLeft, 5);
        game.Kill(away);
    };

    // Five seconds dead is less than the guard had left when it was saved, so the launch is
    // refused.
    killRightAfterAnAutosaveInTheGuard(5s);
    EXPECT_TRUE(game.Logged("to prevent cheating"));
    EXPECT_EQ(Offered(), 0);
    EXPECT_EQ(game.State().cheatPrevention.offlineEarningsCooldownLeft, 6);

    game.Wait(7s);
    // Ten minutes outlast the same saved guard: no second refusal is logged and the time is paid.
    killRightAfterAnAutosaveInTheGuard(10min);
    EXPECT_EQ(game.device.log.Count("to prevent cheating"), 1);
    EXPECT_NEAR(Offered(), Laid(600), Laid(1));
}

TEST_F(TimeAway, UncollectedEarningsSurviveAnotherAbsenceAndQuitting) {
    game.Background(5min);
    game.Wait(7s);
    // Clears what the hen laid during the wait, but not the offer in the dialog, which the next
    // absence adds to: five and three minutes make 480 seconds.
    Settle();
    game.Background(3min);
    EXPECT_NEAR(Offered(), Laid(480), 1);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "OfflineEarningsDialog"));

    game.Restart();
    EXPECT_NEAR(game.Money(), Laid(480), 1);
}

TEST_F(TimeAway, UncollectedEarningsSurviveTheAppsDeath) {
    game.Background(5min);
    // Going to the background saves the game, and that save must carry the open offer across the
    // kill.
    game.GetEngine().EnterBackground();
    game.Kill();
    EXPECT_NEAR(game.Money(), Laid(300), 1);
}

TEST_F(TimeAway, CountsFromLeavingWhenTheAppIsClosedLater) {
    game.GetEngine().EnterBackground();
    // The clock moves on while the game sits in the background, so the absence must count from
    // going there and not from the restart.
    game.device.clock.Advance(TimeSpan::FromMinutes(10));
    game.Restart();
    EXPECT_NEAR(Offered(), Laid(600), Laid(5));
}

}  // namespace
}  // namespace henvale
