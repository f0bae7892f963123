/*
 * Checks the prestige reset: how many coins it gains, what it drops and keeps, when the player is
 * reminded of it, and how it differs from wiping all progress. EarningsWorth turns a wanted number
 * of coins into lifetime earnings, which the tests write into the statistics or add as money.
 * Resets are made through the menu's buttons or straight on the controller.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/save/GameStateSerializer.h"
#include "drive/Driver.h"
#include "platform/device/DataFolder.h"
#include "support/Farm.h"
#include "ui/hud/BottomMenu.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The lifetime earnings that are worth that many prestige coins in all.
float EarningsWorth(double coins) {
    // Cubic, so twice the coins take eight times the earnings: 70 coins need 10 to the power 7.2,
    // and 140 need eight times that.
    return static_cast<float>(std::pow(coins / 70, 3) * std::pow(10, 7.2));
}

// Walks through the menu as a player would, with a pause before each tap and one after the last
// for the reset to finish.
void ResetByTouch(Driver& game) {
    for (const char* button : {"MenuButton", "PrestigeButton", "ResetButton"}) {
        game.Wait(1s);
        game.Tap(button);
    }
    game.Wait(1s);
}

TEST(Prestige, TheGainIsWhatEarningsAreWorthLessWhatWasPaid) {
    const Driver game{Farm()};
    GameStatistics& statistics = game.State().statistics;
    struct Case {
        double worth;
        float paid;
        int resets;
        float gain;
        bool available;
    };
    // Fractions are dropped, so 25.2 less 20 paid gives 5, and a gain below zero counts as 0.
    // Before the first reset nine coins are too few and ten are enough; after one reset, five will
    // do.
    for (const Case c : {Case{70, 0, 0, 70, true}, Case{4.4, 0, 0, 0, false}, Case{9, 0, 0, 9, false},
                         Case{25.2, 20, 1, 5, true}, Case{20, 44, 1, 0, false}, Case{10, 0, 0, 10, true}}) {
        SCOPED_TRACE(c.worth);
        statistics.lifetimeSoftMoneyEarned = EarningsWorth(c.worth);
        statistics.lifeTimePrestigeMoneyEarned = c.paid;
        statistics.lifetimePrestigeResetsUsed = c.resets;
        EXPECT_EQ(GameEconomy::GetPrestigeMoneyGainedAmount().amount, c.gain);
        EXPECT_EQ(game.Controller().PrestigeAvailable(), c.available);
    }
    // The statistics still hold the last case, worth 10 coins.
    EXPECT_EQ(GameEconomy::GetPrestigeMoneyGainedAmountIfBoosted().amount, 22);
}

TEST(Prestige, AResetDropsTheFarmAndKeepsTheRestTwiceInARow) {
    // Each of these is either lost or kept by a reset, and is looked for again below.
    Driver game{Farm()
                    .WithRooms(3)
                    .WithHens(9)
                    .WithHens(4, ChickType::RED, 1)
                    .WithNestLevel(0, 60)
                    .WithManager(1)
                    .WithAbility(0, 3)
                    .WithMoney(9000)
                    .WithMoney(12, Currency::HARD)
                    .With([](GameState& s) {
                        s.upgrades[0].currentLevel = 4;
                        s.statistics.lifetimeRoastsSold = 321;
                        s.iapSaveData->AddPermanentProfitBoostPurchase(0);
                    })};
    game.Controller().OnEnableAdBoost();
    game.Wait(6s);

    for (int resets = 1; resets <= 2; ++resets) {
        // Tops the lifetime earnings up to a worth of 30 coins, then of 60. With 30 already paid,
        // the second reset gains 30 again.
        game.Controller().AddMoney(
            {Currency::SOFT, EarningsWorth(30.0 * resets) - game.State().statistics.lifetimeSoftMoneyEarned});
        ResetByTouch(game);

        const GameState& state = game.State();
        EXPECT_EQ(state.statistics.lifetimePrestigeResetsUsed, resets);
        EXPECT_EQ(game.Money(Currency::PRESTIGE), 30 * resets);
        EXPECT_EQ(state.statistics.prestigeMoneyEarnedLastReset, 30);
        // The same sum that a new game starts with.
        EXPECT_EQ(game.Money(), 25);
        EXPECT_EQ(GameEconomy::GetPrizeMultiplier(), 1);
        // Only the first room stays open, and it too is empty, without a manager and with its
        // first nest at level 1.
        for (const Room& room : state.rooms) {
            EXPECT_EQ(room.unlocked, room.roomIndex == 0);
            EXPECT_EQ(room.OccupiedSlotCount(), 0);
            EXPECT_EQ(room.itemSlots[0].upgradeLevel, 1);
            EXPECT_EQ(room.roomManagerIndex, Room::NO_MANAGER);
        }
        EXPECT_EQ(state.abilitySaveData->abilities[0].numberOfItems, 0);

        // From here on, what outlives the reset: hard money, upgrades, purchases, statistics and
        // tutorial progress.
        EXPECT_EQ(game.Money(Currency::HARD), 12);
        EXPECT_EQ(state.upgrades[0].currentLevel, 4);
        EXPECT_EQ(state.statistics.lifetimeRoastsSold, 321);
        // The same in both rounds, so a reset does not count as a new session.
        EXPECT_EQ(state.statistics.playSessionCount, 2);
        EXPECT_TRUE(state.iapSaveData->IsEggCookerLevel1Purchased());
        EXPECT_TRUE(state.isAdBoostEnabled && state.reachedShop && state.startTutorialComplete);
        EXPECT_THAT(game.Views(), ElementsAre("PlayView"));

        // Puts a hen into the emptied farm, so the second reset has something to drop as well.
        game.Controller().OnSpawnChickItem(0, 0, 0);
        game.Wait(10s);
    }
    game.Restart();
    EXPECT_EQ(game.Money(Currency::PRESTIGE), 60);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Prestige, ARunAfterAResetIsRemindedAtMostTwice) {
    const Farm farm = Farm().With([](GameState& s) { s.statistics.lifetimePrestigeResetsUsed = 1; });
    struct Case {
        double gain;
        int visits;
        bool reminded;
    };
    // The first reminder comes at a gain of 10 and the second at 20, each only while the visits so
    // far leave it open. After two visits even 50 brings none.
    for (const Case c :
         {Case{9, 0, false}, Case{10, 0, true}, Case{19, 1, false}, Case{20, 1, true}, Case{50, 2, false}}) {
        // Starts each case from a copy of the same farm, so no visit or earning carries over.
        Driver game{Farm(farm).With([&](GameState& s) {
            s.statistics.lifetimeSoftMoneyEarned = EarningsWorth(c.gain);
            s.prestigeDialogVisitedAfter1stNotification = c.visits >= 1;
            s.prestigeDialogVisitedAfter2ndNotification = c.visits >= 2;
        })};
        game.Wait(2s);
        EXPECT_EQ(game.Get<BottomMenu>().IsNotificationMarkerActive(BottomMenu::BottomMenuButtons::MENU), c.reminded)
            << c.gain;
    }
}

TEST(Prestige, TheDeveloperResetStartsANewGameEvenAfterOne) {
    Driver game{Farm().With([](GameState& s) { s.statistics.lifetimeSoftMoneyEarned = EarningsWorth(20); })};
    // The second call comes before the first reset has had time to run, and only one may be
    // counted.
    game.Controller().StartPrestigeReset(false);
    game.Controller().StartPrestigeReset(false);
    game.Wait(1s);
    EXPECT_EQ(game.State().statistics.lifetimePrestigeResetsUsed, 1);

    // Long enough for an autosave, so there is a file on disk for ResetProgress to remove.
    game.Wait(16s);
    game.Controller().ResetProgress();
    game.Wait(1s);
    EXPECT_EQ(game.Money(Currency::PRESTIGE), 0);
    EXPECT_FALSE(game.State().startTutorialComplete);
    EXPECT_FALSE(DataFolder::Exists(GameController::SAVE_FILE_NAME));
    // Or a kill before the next save would bring the old farm back.
    EXPECT_FALSE(DataFolder::Exists(GameStateSerializer::LastGoodName(GameController::SAVE_FILE_NAME)));
}

}  // namespace
}  // namespace henvale
