/*
 * Plays the game by taps and waits and checks what two offers give for a video: the ad boost and
 * the timed gift. Each run sets how ads behave, lets the video end or fail, then looks at the open
 * views and the game state. The static flag that disables buttons is checked as well, since a
 * dialog that left it set would block the play view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "drive/Driver.h"
#include "farm/play/PlayView.h"
#include "support/Shopping.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* GIFT = "TimedGiftItem/Disc";

TEST(AdBoost, EachVideoAddsThreeHoursUntilTheUsesRunOut) {
    Driver game{RegularCustomer()};
    game.Wait(OFFERS_START);
    // The failed video below must not spend this single use, or the good one after it would have
    // none.
    game.State().adBoostUsesLeft = 1;
    TapAndSettle(game, "AdBoostPanel");
    game.SetAds(AdCondition::FAIL);
    game.Tap("WatchAdButton");
    game.Wait(5s);
    EXPECT_FALSE(game.State().isAdBoostEnabled);

    game.SetAds(AdCondition::READY);
    game.Tap("WatchAdButton");
    game.Wait(8s);
    EXPECT_TRUE(game.Sees("You have 0 more ad boosts"));
    EXPECT_FALSE(game.Find("WatchAdButton"));
    EXPECT_TRUE(game.Find("BoostEnabledPanel"));

    TapAndSettle(game, "CloseButton");
    // Three hours, less the few seconds since the video ended.
    EXPECT_THAT(game.TextOf("AdBoostPanel/Timer"), StartsWith("02:59:"));
    EXPECT_FALSE(PlayView::disableRoomAndUpgradeButtons);
}

TEST(TimedGift, DoublesProfitsForAVideoAndNotForAFailedOne) {
    for (const AdCondition ads : {AdCondition::READY, AdCondition::FAIL}) {
        Driver game{RegularCustomer()};
        // WaitFor returns the seconds it took, so this also checks that the gift comes after about
        // 100.
        EXPECT_NEAR(game.WaitFor(GIFT, 110), 100, 1);
        game.Wait(0.5);
        TapAndSettle(game, "TimedGiftItem");
        EXPECT_FALSE(game.Find(GIFT));
        game.SetAds(ads);
        game.Tap("WatchAdButton");
        game.Wait(8s);
        EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
        EXPECT_EQ(game.Controller().economy.IsToasterProfitBoostRunning(), ads == AdCondition::READY);
        EXPECT_FALSE(PlayView::disableRoomAndUpgradeButtons);
    }
}

TEST(TimedGift, LeavesADialogThatOpenedOverItDuringTheVideoAlone) {
    Driver game{RegularCustomer()};
    game.WaitFor(GIFT, 110);
    game.Wait(0.5);
    TapAndSettle(game, "TimedGiftItem");
    game.Tap("WatchAdButton");
    game.Wait(1s);
    // Long enough away for the offline earnings to open above the gift's dialog while the video
    // runs.
    game.Background(10min);
    game.Wait(8s);
    ASSERT_THAT(game.Views(), ElementsAre("PlayView", "TimedGiftDialog", "OfflineEarningsDialog"));

    // The gift has been had, so it is not offered again.
    TapAndSettle(game, "OfflineEarningsDialog/CollectButton");
    TapAndSettle(game, "CollectRewardDialog/CollectButton");
    game.Wait(2s);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
}

TEST(TimedGift, WaitsForAVideoToBeReadyAndLeavesWhenIgnored) {
    Driver game{Farm().WithHens(4)};
    game.SetAds(AdCondition::NO_VIDEO);
    game.Wait(105s);
    EXPECT_FALSE(game.Find(GIFT));
    game.SetAds(AdCondition::READY);
    // The gift missed its turn at about 100 s and comes at 105 + 15 = 120, so it is tried again at
    // intervals and not the moment a video is ready.
    EXPECT_NEAR(game.WaitFor(GIFT, 20), 15, 1);
    EXPECT_NEAR(game.WaitUntil([&] { return !game.Find(GIFT); }, 30), 20, 2);
}

}  // namespace
}  // namespace henvale
