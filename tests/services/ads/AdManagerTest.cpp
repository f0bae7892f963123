/*
 * Drives the ad boost's rewarded video through its outcomes: watched, skipped, failed,
 * unsupported, late and missing. A test chooses how the ad network behaves, asks for a video
 * through the dialog, lets game time pass and counts rewards by the boost uses spent. Several end
 * with one more request against a ready network, which shows that the earlier outcome has not left
 * the manager stuck. The last test follows the same path with mediation switched on.
 */
#include "services/ads/AdManager.h"

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "services/ads/LoadDialog.h"
#include "support/Farm.h"
#include "ui/dialogs/ExitGameDialog.h"

namespace henvale {
namespace {

using testing::IsEmpty;

/// Asks for the ad boost's video, as any dialog would for its own.
class Ads : public testing::Test {
protected:
    Driver game{Farm().WithHens(1)};

    // Rewards are read off as boost uses spent, so a full stock makes the count start at zero.
    void SetUp() override { game.Controller().RefillAdBoostUses(); }

    void AskForVideo() {
        game.Wait(1s);
        // The dialog may still be open from an earlier request, and then only its button needs
        // tapping.
        if (!game.IsOpen("AdBoostStartDialog")) game.Tap("AdBoostPanel");
        game.Wait(1s);
        game.Tap("WatchAdButton");
    }

    int Rewards() const { return GameController::adBoostUsesMax - game.Controller().AdBoostsLeft(); }
    int FreeSkips() const { return game.State().statistics.freeAdSkips; }

    void ExpectAnotherRequestIsRewarded() {
        // Compares with the count so far, since a test may have earned rewards before it gets
        // here.
        const int before = Rewards();
        game.SetAds(AdCondition::READY);
        AskForVideo();
        game.Wait(6s);
        EXPECT_EQ(Rewards(), before + 1);
    }
};

TEST_F(Ads, AWatchedVideoCountsDownAndIsRewardedOnce) {
    AskForVideo();
    game.Wait(1.5s);
    EXPECT_EQ(game.TextOf("CountdownLabel"), "4");
    EXPECT_FALSE(game.IsVisible("SkipButton"));
    // Going back during the video must neither close the dialog beneath it nor bring the reward
    // early.
    game.Back();
    EXPECT_TRUE(game.IsOpen("AdBoostStartDialog"));
    EXPECT_EQ(Rewards(), 0);

    // With the 1.5 seconds above this makes 5.2, by which time the video has closed itself and
    // paid out.
    game.Wait(3.7s);
    EXPECT_FALSE(game.Find("HouseVideo"));
    EXPECT_EQ(Rewards(), 1);
    EXPECT_THAT(game.Errors(), IsEmpty());

    // A second finish for a request that is already settled must not pay again.
    AdManager::Instance()->HandleAdResult(AdResult::FINISHED);
    EXPECT_EQ(Rewards(), 1);
}

TEST_F(Ads, ASecondFailureRightAfterTheFirstLeavesTheButtonAlive) {
    game.SetAds(AdCondition::FAIL);
    AskForVideo();
    game.Wait(1.2s);
    // Taps the button directly, because the pauses in AskForVideo would put more time between the
    // two failures.
    game.Tap("WatchAdButton");
    game.Wait(3s);
    EXPECT_EQ(game.Events("Ads:Results:Failed:profitBoostHoursReward").size(), 2);
    ExpectAnotherRequestIsRewarded();
}

TEST_F(Ads, ASkippedOrFailedVideoGivesNothing) {
    AskForVideo();
    game.Wait(3s);
    // The button was still hidden after 1.5 seconds in the countdown test; by 3 seconds it can be
    // tapped.
    game.Tap("SkipButton");
    game.Wait(3s);
    game.SetAds(AdCondition::FAIL);
    AskForVideo();
    game.Wait(6s);
    EXPECT_EQ(Rewards(), 0);
    ExpectAnotherRequestIsRewarded();
}

TEST_F(Ads, SaysAtOnceWhenThereAreNoAds) {
    game.SetAds(AdCondition::UNSUPPORTED);
    AskForVideo();
    game.Wait(0.3s);
    EXPECT_TRUE(game.Sees("No ad available!"));
    EXPECT_FALSE(game.IsOpen("LoadDialog"));
    ExpectAnotherRequestIsRewarded();
}

TEST_F(Ads, WaitsEightSecondsAndThenShowsTheFailure) {
    game.SetAds(AdCondition::NO_VIDEO);
    AskForVideo();
    // Going back does not cancel the wait: the loading text is still there 7.5 seconds later.
    game.Back();
    game.Wait(7.5s);
    EXPECT_TRUE(game.Sees("Loading video."));
    EXPECT_TRUE(game.IsVisible("LoadDialog/Fill"));
    // The checks at 7.5 and 8.5 seconds close in on the eight-second limit from both sides. The
    // failure text then has 1.2 seconds to go away by itself.
    game.Wait(1s);
    EXPECT_TRUE(game.Sees("Loading video failed."));
    game.Wait(1.2s);
    EXPECT_FALSE(game.IsOpen("LoadDialog"));
    EXPECT_EQ(Rewards(), 0);
    ExpectAnotherRequestIsRewarded();
}

TEST_F(Ads, ASecondRequestDuringTheWaitNeitherRunsNorStealsTheReward) {
    game.SetAds(AdCondition::NO_VIDEO);
    AskForVideo();
    game.Wait(2s);
    // Asks for another placement while the first request is still waiting. When a video turns up,
    // the one reward must go to the ad boost, and the count of ads shown proves that no second
    // video ran.
    AdManager::Instance()->RequestVideoAd(AdPlacement::SPIN_WHEEL);
    game.SetAds(AdCondition::READY);
    game.Wait(12s);
    EXPECT_EQ(Rewards(), 1);
    EXPECT_EQ(AdManager::Instance()->numberOfAdsShown, 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Ads, AWaitWhoseDialogHasGoneFails) {
    game.SetAds(AdCondition::NO_VIDEO);
    AskForVideo();
    LoadDialog::Hide();
    // Lets the game notice the missing dialog while there is still no video. The one that becomes
    // ready afterwards must not revive the request.
    game.Frames(2);
    game.SetAds(AdCondition::READY);
    game.Wait(6s);
    EXPECT_EQ(Rewards(), 0);
    ExpectAnotherRequestIsRewarded();
}

TEST_F(Ads, AWaitOutlastsADialogThatOpensOverIt) {
    game.SetAds(AdCondition::NO_VIDEO);
    AskForVideo();
    ExitGameDialog::Show();
    game.SetAds(AdCondition::READY);
    // Longer than the eight seconds after which an uncovered wait gives up, yet the request still
    // ends in a reward.
    game.Wait(10s);
    ASSERT_EQ(game.Views().back(), "ExitGameDialog");
    game.Back();
    game.Wait(6s);
    EXPECT_FALSE(game.IsOpen("LoadDialog"));
    EXPECT_EQ(Rewards(), 1);
}

TEST_F(Ads, ANewPlayersFirstRewardIsFree) {
    game.Controller().StartProgressionMilestoneCooldown();
    // The farm's player has reached every feature, so this is taken back to make a new one.
    game.State().reachedRoomBrowser = false;
    AskForVideo();
    // No time passes between the tap and this check, so the reward cannot have come from a video.
    // The second request does show one, and the count of free skips stays at one.
    EXPECT_EQ(Rewards(), 1);
    game.Wait(0.3s);
    EXPECT_TRUE(game.Sees("Free Ad Skip!"));

    AskForVideo();
    EXPECT_TRUE(game.Find("HouseVideo"));
    EXPECT_EQ(FreeSkips(), 1);
}

TEST_F(Ads, AMissingVideoIsMadeUpForWithinLimits) {
    AdManager& ads = *AdManager::Instance();
    // Asks the manager directly whether it grants a free skip, with the dialog open each time as
    // it would be for a player.
    const auto isFreeAfter = [&](Driver::Duration wait) {
        game.Wait(wait);
        if (!game.IsOpen("AdBoostStartDialog")) game.Tap("AdBoostPanel");
        return ads.ProceedWithFreeAdSkip(true, AdPlacement::PROFIT_BOOST);
    };
    game.SetAds(AdCondition::NO_VIDEO);
    EXPECT_FALSE(isFreeAfter(1s)) << "before any video was watched";
    ExpectAnotherRequestIsRewarded();
    game.SetAds(AdCondition::NO_VIDEO);
    EXPECT_FALSE(isFreeAfter(10s)) << "soon after a video";
    // Fifteen seconds after the rewarded request was checked, where ten were too few.
    EXPECT_TRUE(isFreeAfter(5s));
    EXPECT_FALSE(isFreeAfter(29s)) << "soon after a free skip";
    // Refusals do not restart the pause: 29 and 2 seconds make 31 since the last free skip, which
    // is enough.
    EXPECT_TRUE(isFreeAfter(2s));
    game.SetAds(AdCondition::READY);
    EXPECT_FALSE(isFreeAfter(31s)) << "while a video is ready";
    game.SetAds(AdCondition::NO_VIDEO);
    // The refusal while a video was ready used up nothing, so this is the third skip. The next is
    // refused although 31 seconds have passed, because no video was watched in between.
    EXPECT_TRUE(isFreeAfter(1s));
    EXPECT_FALSE(isFreeAfter(31s)) << "the fourth in a row";
    EXPECT_EQ(FreeSkips(), 3);
}

TEST(Mediation, ShowsTheVideosWhenSwitchedOn) {
    DriverOptions options;
    options.define = [] {
        AppDefinition app = DefineGame();
        // The capture copies the scene's own build function before the assignment replaces it, so
        // the wrapper calls the original and not itself. The switch is thus on before the first
        // scene builds its objects.
        app.scenes.front().build = [build = app.scenes.front().build](SceneObject& screen) {
            AdManager::USE_MEDIATION = true;
            build(screen);
        };
        return app;
    };
    Driver game{Farm(), options};
    for (const char* button : {"AdBoostPanel", "WatchAdButton"}) {
        game.Wait(1s);
        game.Tap(button);
    }
    game.Wait(6s);
    EXPECT_TRUE(game.Controller().IsAdBoostEnabled());

    // The mediated networks have been started too.
    AdManager::Instance()->LoadRewardedTestVideo();
    game.Wait(0.5s);
    AdManager::Instance()->ShowRewardedTestVideo();
    game.Wait(6s);
    EXPECT_TRUE(game.Logged("Rewarded video ad did close."));
    // Two videos have run by now, but only one of them is counted.
    EXPECT_EQ(AdManager::Instance()->numberOfAdsShown, 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace henvale
