/*
 * Opens the hidden developer menu and tries its cheats, missions, reset and test videos through
 * real taps. OpenDeveloperMenu is the way in for the tests after the first, which checks the
 * hidden control itself. Results are read from the balance, the statistics, the logged events and
 * the list of open views. The reset is also replayed with the game killed at each recorded change
 * to its data folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "drive/Driver.h"
#include "platform/device/BuildSettings.h"
#include "progression/missions/StartMissionDialog.h"
#include "support/Developer.h"
#include "support/Kills.h"
#include "support/Shopping.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void OpenDeveloperMenu(Driver& game) {
    TapAndSettle(game, "MenuButton");
    EnterDeveloperMenu(game);
}

TEST(DeveloperMenu, OnlyABuildWithTheHiddenControlLetsThePlayerIn) {
    Driver game{Farm()};
    TapAndSettle(game, "MenuButton");
    // The loop ends as soon as the button exists. The bound of 100 keeps a build without the
    // control from tapping for ever.
    for (int press = 0; press < 100 && !game.Find("DeveloperButton"); ++press) game.Tap("MenuDialog/Logo");
    if (BuildSettings::DEVELOPER_MENU) {
        // As tapping stops at the first sight of the button, the counter tells exactly when it
        // appears: one past DEVELOPER_PRESSES.
        EXPECT_EQ(game.Controller().userIsDeveloperCounter, BuildSettings::DEVELOPER_PRESSES + 1);
        EXPECT_TRUE(game.CanTouch("DeveloperButton"));
    } else {
        EXPECT_EQ(game.Controller().userIsDeveloperCounter, 0);
        EXPECT_FALSE(game.IsVisible("DeveloperButton"));
    }
    EXPECT_FALSE(game.IsVisible("ResetGameButton"));
}

TEST(DeveloperMenu, CheatsAreKeptApartFromEarnings) {
    Driver game{Farm()};
    OpenDeveloperMenu(game);
    for (const char* button : {"GetCashButton", "GetCoinsButton", "GetCoinsButton", "OfflineSwitch"}) game.Tap(button);

    // Two presses of GetCoinsButton make the 200 and one of GetCashButton the 50. The soft money
    // is booked under the developer statistic, so lifetime earnings stay at 0.
    EXPECT_EQ(game.Money(), 200);
    EXPECT_EQ(game.Money(Currency::HARD), 50);
    const GameStatistics& statistics = game.State().statistics;
    EXPECT_EQ(statistics.devSoftMoneyAddedSinceLastPrestige, 200);
    EXPECT_EQ(statistics.lifetimeSoftMoneyEarned, 0);
    EXPECT_EQ(game.Events("Cheats:DevCheatHardCurrencyUsed").size(), 1U);
    EXPECT_THAT(game.Events("Cheats:DevCheatSoftCurrencyUsed"), IsEmpty());
    EXPECT_FALSE(game.Controller().IsOnline());
}

TEST(DeveloperMenu, StartsTheChosenMissionInPlaceOfTheMenu) {
    Driver game{Farm().WithHens(9)};
    OpenDeveloperMenu(game);
    TapAndSettle(game, "ChickHuntButton");
    game.Wait(0.5);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "StartMissionDialog"));
    EXPECT_TRUE(game.Sees(Game::Items().tempMissions.at(TempMissionData::CHICKHUNT_MISSION_INDEX).title));

    // The mission dialog has to be closed first, because the menu is reached from the play view.
    game.Back();
    game.Wait(0.5);
    OpenDeveloperMenu(game);
    TapAndSettle(game, "AnyMissionButton");
    EXPECT_THAT(game.Views(), ElementsAre("PlayView", "StartMissionDialog"));
}

TEST(DeveloperMenu, ResetStartsANewGame) {
    Driver game{Farm().WithHens(9).WithMoney(5000)};
    OpenDeveloperMenu(game);
    TapAndSettle(game, "ResetGameButton");
    EXPECT_EQ(game.Money(), GameEconomy::startMoneyAmountSoft);
    EXPECT_FALSE(game.State().startTutorialComplete);
}

TEST(DeveloperMenu, AKillAtAnyMomentOfTheResetNeverBringsTheOldFarmBackAsRestored) {
    Driver game{Farm().WithHens(9).WithMoney(5000)};
    game.Wait(16s);  // Saved, with its last good copy beside it.
    OpenDeveloperMenu(game);
    // Recording starts just before the reset and stops before the loop, whose restores write to
    // the same folder.
    KillMoments moments(game.device.DataPath());
    TapAndSettle(game, "ResetGameButton");
    moments.Stop();
    for (int moment = 0; moment < moments.Count(); ++moment) {
        SCOPED_TRACE(fmt::format("killed before change {} of {}", moment + 1, moments.Count()));
        // The callback puts the data folder back as it was at that moment, so the game starts
        // again from what a kill there would have left.
        game.Kill(0, [&] { moments.Restore(moment); });
        // The reset either had not yet happened, or has.
        EXPECT_THAT(game.Money(), testing::AnyOf(5000, GameEconomy::startMoneyAmountSoft));
        EXPECT_FALSE(game.Sees(GameController::RESTORED_NOTICE));
    }
}

TEST(DeveloperMenu, EachNetworkShowsATestVideoThatPaysNothing) {
    Driver game{Farm()};
    OpenDeveloperMenu(game);
    for (const char* network :
         {"FurtherNetwork", "SecondNetwork", "CachingNetwork", "KeyedNetwork", "OfferWall", "MainNetwork"}) {
        SCOPED_TRACE(network);
        const std::string button = std::string(network) + "Button";
        // A video covers the button, which ends the loop. If the button can still be touched after
        // two presses, nothing was shown.
        for (int press = 0; press < 2 && game.CanTouch(button); ++press) {
            game.Tap(button);
            game.Wait(1.5);
        }
        EXPECT_FALSE(game.CanTouch(button));
        // This leaves the video time to finish, so that the next network's button can be reached.
        game.Wait(6s);
    }
    EXPECT_EQ(game.Money(Currency::HARD), 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace henvale
