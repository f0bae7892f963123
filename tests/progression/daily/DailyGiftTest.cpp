/*
 * Claims the daily gift in the shop on successive days and checks the streak, the payout and when
 * the gift can be had again. Days pass either by a restart or in the background, and the
 * difference matters: a run of the app offers the gift once. The helpers open the shop and read
 * its marker and stars.
 */
#include <gmock/gmock.h>

#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "progression/daily/TaskListDailyGiftBehavior.h"
#include "support/Farm.h"
#include "support/Rewards.h"
#include "ui/hud/BottomMenu.h"

namespace henvale {
namespace {

bool ShopIsMarked() {
    return BottomMenu::Instance()->IsNotificationMarkerActive(BottomMenu::BottomMenuButtons::SHOP);
}

void OpenGift(Driver& game) {
    game.Wait(0.5s);
    OpenDeal(game, "DailyGiftButton");
}

// Goes by colour, which is what tells a reached day from a coming one in the row.
int LitStars(const Driver& game) {
    const auto& row = game.Get<TaskListDailyGiftBehavior>();
    return static_cast<int>(
        std::ranges::count_if(row.dailyStars, [&](const auto& star) { return star->color == row.starDoneColor; }));
}

TEST(DailyGift, EightDaysRunThroughTheCycleAcrossRestarts) {
    // The return gifts of these days would open over the shop.
    Driver game{Farm().With([](GameState& state) { state.notificationGiftD3 = state.notificationGiftD7 = true; })};
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        // A missed day does not break the streak.
        game.Restart(day == 3 ? 72h : 24h);
        // The claim's cooldown only runs while the game does.
        game.Wait(12s);
        OpenGift(game);
        // Today's star is lit before the claim. Days 0 to 6 give 1 to 7, and day 7 starts over at
        // 1.
        EXPECT_EQ(LitStars(game), day % 7 + 1);

        // Read just before the tap, so that earnings since the restart do not count as part of the
        // gift.
        const float gold = game.Money();
        const float cash = game.Money(Currency::HARD);
        game.Tap("DailyGiftButton");
        CollectShownReward(game, day == 6 ? Video::WITH : Video::WITHOUT);
        // The seventh day pays no gold but hard currency, 6 with the video.
        EXPECT_EQ(game.Money() > gold, day != 6);
        EXPECT_EQ(game.Money(Currency::HARD) - cash, day == 6 ? 6 : 0);
    }
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(DailyGift, LeavingRightAfterAClaimHoldsBackNothingOfTheNextOne) {
    Driver game{Farm().With([](GameState& state) { state.notificationGiftD3 = state.notificationGiftD7 = true; })};
    game.Restart(24h);
    OpenGift(game);
    game.Tap("DailyGiftButton");
    ASSERT_TRUE(game.IsOpen("CollectRewardDialog"));

    // Leaves with the reward still uncollected and the claim's cooldown running; neither may carry
    // over to the next day.
    game.Restart(24h);
    OpenGift(game);
    EXPECT_TRUE(game.Get<Button>("DailyGiftButton").interactable);
    EXPECT_EQ(game.State().cheatPrevention.dailyGiftCooldownLeft, 0);
}

TEST(DailyGift, CountsDownAndComesOncePerRunOfTheApp) {
    Driver game{Farm()};
    OpenGift(game);
    EXPECT_THAT(game.TextOf("DailyGiftButton"), testing::HasSubstr("23:29:5"));
    // Lands on the button while it still counts down and must do nothing.
    game.Tap(game.PointOf("DailyGiftButton"));
    EXPECT_FALSE(game.IsOpen("CollectRewardDialog"));
    game.Back();

    game.Background(24h);
    game.WaitUntil(ShopIsMarked, 16);
    OpenGift(game);
    game.Tap("DailyGiftButton");
    CollectShownReward(game);
    game.Back();

    game.Background(24h);
    game.Wait(30s);
    // A full day has passed again, but this run has had its gift.
    EXPECT_FALSE(ShopIsMarked());
    TapAndSettle(game, "ShopButton");
    EXPECT_EQ(game.Find("DailyGiftButton"), nullptr);

    // No time is added here: the restart alone brings the waiting gift.
    game.Restart();
    OpenGift(game);
    EXPECT_TRUE(game.Get<Button>("DailyGiftButton").interactable);
}

}  // namespace
}  // namespace henvale
