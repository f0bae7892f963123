/*
 * Lets Autoplayer play games hosted by a Driver and checks that it reaches goals in time without
 * errors. RestlessPlayer splits one long game into sittings and leaves between them, while the
 * other tests start from a prepared farm or quest line. Goals are predicates that read the game's
 * current state.
 */
#include "drive/autoplay/Autoplayer.h"

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "progression/tutorial/LineCases.h"
#include "support/Farm.h"
#include "support/Pile.h"
#include "support/Pupil.h"

namespace henvale {
namespace {

using testing::Each;
using testing::IsEmpty;

constexpr double MINUTE = 60;

/// A player who leaves every few minutes, wherever the game happens to be, and each time in another way.
class RestlessPlayer {
public:
    explicit RestlessPlayer(Driver& game) : _game(game) {}

    /// Answers the minutes played in all, or infinity if it takes more than `limit` of them.
    double PlayUntil(const std::function<bool()>& reached, double limit) {
        // The limit is checked only between sittings and counts from the first call, not from this
        // one. With a limit of 10, a third sitting still starts at 9 minutes and may end at 13.5,
        // so callers compare the result with the limit again.
        while (_minutes < limit) {
            // A new player for each sitting remembers nothing, so it has to find its way from what
            // the game shows.
            Autoplayer player(_game);
            const bool done = player.Play(SITTING_MINUTES * MINUTE, reached);
            // Adds only time the player reports, so the 20 seconds away are left out.
            _minutes += player.SecondsPlayed() / MINUTE;
            if (done) return _minutes;
            Leave();
        }
        return std::numeric_limits<double>::infinity();
    }

private:
    static constexpr double SITTING_MINUTES = 4.5;

    void Leave() {
        // The count carries over between PlayUntil calls, so the cycle of restart, background and
        // kill goes on where it stopped.
        switch (_breaks++ % 3) {
            case 0: return _game.Restart(20s);
            case 1: return _game.Background(20s);
            default: return _game.Kill(20s);
        }
    }

    Driver& _game;
    double _minutes = 0;
    int _breaks = 0;
};

TEST(Autoplayer, PlaysANewGameToTheFirstResetAndOn) {
    Driver game;
    RestlessPlayer player(game);
    const auto hasStar = [&] {
        return std::ranges::any_of(game.State().rooms[0].itemSlots,
                                   [](const ItemSlot& nest) { return nest.starLevel; });
    };
    const auto hasKitchen = [&] { return game.State().rooms[1].unlocked; };
    const auto hasReset = [&] { return game.State().statistics.lifetimePrestigeResetsUsed > 0; };

    ASSERT_LE(player.PlayUntil(hasStar, 10), 10);
    const double kitchenAt = player.PlayUntil(hasKitchen, 60);
    ASSERT_LE(kitchenAt, 60);
    EXPECT_GE(kitchenAt, 15);
    const double resetAt = player.PlayUntil(hasReset, 90);
    ASSERT_LE(resetAt, 90);
    EXPECT_GE(resetAt, 15);

    const auto hasRebuilt = [&] { return hasReset() && hasKitchen(); };
    game.Wait(1s);
    // If the kitchen were still open, hasRebuilt would hold at once and the comparison below would
    // prove nothing.
    ASSERT_FALSE(hasKitchen());
    // Both times are totals since the start. With the kitchen at 40 and the reset at 70, the limit
    // is 110 and rebuilding has to take under 40 minutes; infinity fails too.
    EXPECT_LT(player.PlayUntil(hasRebuilt, resetAt + kitchenAt) - resetAt, kitchenAt) << "the reset did not pay";

    const GameState& state = game.State();
    EXPECT_TRUE(state.prestigeTutorialComplete && state.roomManagerTutorialComplete);
    EXPECT_GT(state.statistics.lifetimeMissionsCompleted, 0);
    EXPECT_THAT(state.iapSaveData->hardProductPurchases, Each(0));
    EXPECT_THAT(state.iapSaveData->starterPackPurchases, Each(0));
    EXPECT_THAT(ErrorsButRoastsBelowTheirEgg(game), IsEmpty());
}

TEST(Autoplayer, PicksUpAFarmInAnyRoomAndWakesItsHens) {
    Driver game{Farm().WithRooms(3).WithHens(9).WithHens(2, ChickType::GREEN, 2)};
    game.Wait(7s);
    game.Tap("Room4");
    game.Background(5h);
    const auto eggsSold = [&] { return game.State().statistics.lifetimeEggsSold; };

    EXPECT_TRUE(Autoplayer(game).Play(5 * MINUTE, [&] { return eggsSold() > 300; }));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Autoplayer, HoldsAHenWhereTheHandHoldsAndTapsElsewhere) {
    const auto game = ComeToLine(LineCases().at(QuestLine::NEW_EGG));
    Pupil::DoStep(*game);
    // Kept by reference because the goal below compares addresses: it is met once the overlay
    // shows another step or none.
    const QuestData& roast = Pupil::AwaitStep(*game);
    ASSERT_TRUE(roast.allowHoldingTap);
    const int tapsBefore = game->State().statistics.lifetimeTaps;

    // A hen held down is roasted in a few seconds; one tapped instead takes dozens of taps.
    EXPECT_TRUE(Autoplayer(*game).Play(MINUTE, [&] { return Pupil::Overlay().Item() != &roast; }));
    EXPECT_LE(game->State().statistics.lifetimeTaps - tapsBefore, 3);
    EXPECT_TRUE(Autoplayer(*game).Play(MINUTE, [&] { return game->State().newEggTutorialComplete; }));
    EXPECT_THAT(game->Errors(), IsEmpty());
}

TEST(Autoplayer, ReadsAmountsAsTheGameWritesThem) {
    // The first number counts, commas are dropped and the suffix multiplies: 1,200.000B is 1200
    // times 1e9. Text without a number gives no value.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"25", 25}, {"7 / 25", 7}, {"Buy 12.500k", 12500}, {"3.250M", 3.25e6}, {"1,200.000B", 1.2e12}, {"MAX", {}}};
    for (const auto& [text, amount] : cases) EXPECT_EQ(Glance::ReadAmount(text), amount) << text;
}

}  // namespace
}  // namespace henvale
