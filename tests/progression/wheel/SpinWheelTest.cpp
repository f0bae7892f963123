/*
 * Spins the wheel in simulated games and checks what it pays, when a spin is used up and when the
 * invitation to it appears. OpenWheel reaches the dialog through its deal, StartSpin waits until
 * the wheel turns, and the prize is then read from the drawn positions, so that a wheel that stops
 * in the wrong place cannot vouch for itself. Holdings gives one number for both kinds of prize,
 * which lets a test compare before and after.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/data/DesignerTables.h"
#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "progression/wheel/SliceItemBehaviour.h"
#include "progression/wheel/SpinWheelBehaviour.h"
#include "support/Farm.h"
#include "support/Rewards.h"

namespace henvale {
namespace {

SpinWheelBehaviour& Wheel(const Driver& game) {
    return game.Get<SpinWheelBehaviour>();
}

void OpenWheel(Driver& game) {
    game.Wait(0.5s);
    OpenDeal(game, "SpinWheelButton");
    TapAndSettle(game, "SpinWheelButton");
}

void StartSpin(Driver& game, const char* button = "SpinButton") {
    // A video may come between the tap and the spin, so the wheel gets up to 10 seconds to start
    // turning.
    game.Tap(button);
    game.WaitUntil([&] { return Wheel(game).spinning; }, 10, "the spin");
}

/// Going by where things are drawn, and not by what the wheel believes.
const SliceItemBehaviour& SliceUnderPointer(const Driver& game) {
    const Vec2 tip = game.Get("Pointer").ScreenPosition();
    const auto distance = [&](const auto& slice) { return (slice->icon->Object().ScreenPosition() - tip).Length(); };
    // The slice whose icon is drawn nearest to the pointer's tip is taken as the one that the
    // player sees as won.
    return **std::ranges::min_element(Wheel(game).slices, {}, distance);
}

float Holdings(const Driver& game, const SpinWheelItemData& prize) {
    if (prize.spinWheelRewardType == SpinWheelItemData::SpinWheelRewardType::CURRENCY) {
        return game.Money(prize.reward.rewardValue.currency);
    }
    return static_cast<float>(ChargesOf(game, prize.abilityId));
}

TEST(SpinWheel, StopsWithThePointerOnTheSliceThatItPays) {
    Driver game{Farm()};
    OpenWheel(game);
    std::set<const SpinWheelItemData*> won;
    // Goes on until each slice has been won, with 60 spins as the limit, and the check after the
    // loop fails if one is still missing. Each round puts the spins back to 1, so no refill is
    // needed, and the two buttons take turns.
    for (int spin = 0; spin < 60 && won.size() < DesignerTables::Get().wheelSlices.size(); ++spin) {
        game.State().wheelSpinsLeft = 1;
        game.Frames();
        StartSpin(game, spin % 2 == 0 ? "SpinButton" : "HubButton");
        // Accepts a spin of 3.9 to 7.1 seconds, measured from the moment the wheel began to turn.
        EXPECT_NEAR(game.WaitUntil([&] { return game.IsOpen("CollectRewardDialog"); }), 5.5, 1.6);

        const SliceItemBehaviour& slice = SliceUnderPointer(game);
        EXPECT_NEAR(slice.icon->Object().ScreenPosition().x, game.Get("Pointer").ScreenPosition().x, 0.1);
        const SpinWheelItemData& prize = *slice.item;
        const bool currency = prize.spinWheelRewardType == SpinWheelItemData::SpinWheelRewardType::CURRENCY;
        // Worked out before the reward is collected: a currency prize adds its amount, an ability
        // adds a single charge.
        const float expected = Holdings(game, prize) + (currency ? prize.GetRewardValue().amount : 1);
        CollectShownReward(game);
        EXPECT_EQ(Holdings(game, prize), expected);
        won.insert(&prize);
    }
    EXPECT_EQ(won.size(), DesignerTables::Get().wheelSlices.size());
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(SpinWheel, ASpinThatHasBeenUsedCannotBeLost) {
    Driver game{Farm()};
    OpenWheel(game);
    StartSpin(game);
    game.Wait(1.5s);
    game.Back();
    // Neither the back key nor the close button may end the dialog while the wheel turns.
    game.Tap(game.PointOf("SpinWheelDialog/CloseButton"));
    ASSERT_TRUE(game.IsOpen("SpinWheelDialog"));

    // A copy and not a reference, since the restart puts an end to this wheel. The prize must be
    // there afterwards although the spin was never seen to stop, with one of the two spins used.
    const SpinWheelItemData prize = Wheel(game).TargetItem();
    game.Restart();
    EXPECT_GT(Holdings(game, prize), 0);
    EXPECT_EQ(game.State().wheelSpinsLeft, 1);
}

TEST(SpinWheel, AFailedVideoUsesNoSpinAndAnEmptyWheelWaitsForItsRefill) {
    Driver game{Farm(), {.conditions = {.ads = AdCondition::FAIL}}};
    OpenWheel(game);
    game.Tap("SpinButton");
    game.Wait(3s);
    // The failed video has left both spins in place, so the two that follow are what empties the
    // wheel.
    EXPECT_TRUE(game.Sees("Spins left: 2/2"));
    // The count is shown once: by the line while it counts, and by the button's badge while the line counts down.
    EXPECT_FALSE(game.IsVisible("SpinWheelDialog/SpinsLeft"));

    game.SetAds(AdCondition::READY);
    for (int spin = 0; spin < 2; ++spin) {
        StartSpin(game);
        CollectShownReward(game);
    }
    EXPECT_TRUE(game.Sees("Refill spins in 9m"));
    EXPECT_EQ(game.TextOf("SpinWheelDialog/SpinsLeft"), "0/2");
    EXPECT_TRUE(game.IsVisible("Veil"));
    EXPECT_FALSE(game.Get<Button>("SpinButton").interactable);
    EXPECT_FALSE(game.Get<Button>("HubButton").interactable);

    TapAndSettle(game, "SpinWheelDialog/CloseButton");
    EXPECT_THAT(game.TextOf("RefillTimer"), testing::StartsWith("Refill in 9m"));
    // The timer had already begun its tenth minute, so ten minutes away are enough for one spin
    // but not for both, and the count goes from 0 to 1.
    game.Background(10min);
    game.Wait(1s);
    EXPECT_THAT(game.TextOf("SpinWheelButton"), testing::HasSubstr("1/2"));
}

TEST(SpinWheel, TheInvitationWaitsForAVideoAndKeepsAwayAfterwards) {
    Driver game{Farm()};
    const auto shown = [&] { return game.Get<Button>("SpinWheelItem").interactable; };
    // WaitUntil returns the seconds that passed, so these two lines measure the invitation: it
    // comes after 19 to 21 seconds and stays for 54 to 66.
    EXPECT_NEAR(game.WaitUntil(shown, 30), 20, 1);
    EXPECT_NEAR(game.WaitUntil([&] { return !shown(); }, 70), 60, 6);

    game.SetAds(AdCondition::NO_VIDEO);
    game.Wait(70s);
    // Longer than the first invitation took to come, so its absence is due to the missing video.
    // Once a video is ready it has to appear within 4 seconds.
    EXPECT_FALSE(shown());
    game.SetAds(AdCondition::READY);
    game.WaitUntil(shown, 4);

    game.Wait(DIALOG_OPENING_SECONDS);
    TapAndSettle(game, "SpinWheelItem");
    EXPECT_TRUE(game.IsOpen("SpinWheelDialog"));
    game.Back();
    // Having been accepted, the invitation must stay away for more than 120 seconds, against about
    // 20 at the start, yet be back within 250.
    EXPECT_GT(game.WaitUntil(shown, 250), 120);
}

}  // namespace
}  // namespace henvale
