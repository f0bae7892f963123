/*
 * Checks three widgets in a bare UI scene by letting time pass and reading what they show: a
 * countdown chip, a row of stars and a mover that flies to a target. The countdown tests share a
 * fixture that counts the callbacks. Time moves only when a test waits, so label, fill and
 * position can be compared at chosen moments.
 */
#include <gmock/gmock.h>

#include "templates/kit/Kit.h"
#include "ui/UiScene.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

struct TimerPanel : testing::Test, UiScene {
    SceneObject& owner = Build([](SceneObject& root) { kit::TimerChip(root, {}); });
    GenericTimerPanel& timer = *owner.Get<GenericTimerPanel>();
    int callbacks = 0;

    TimerPanel() {
        timer.methodAfterTimerRunsOut = [this] { ++callbacks; };
    }
};

TEST_F(TimerPanel, CountsDownInItsLabelAndFillThenCallsBackAndHides) {
    auto& fill = owner.Add<Image>();
    EXPECT_FALSE(timer.timerObject->IsActive());
    timer.StartTimer("", 3, &fill, false, false);
    // A countdown is already running, so this call is ignored and the label keeps to 3 seconds
    // instead of 60.
    timer.StartTimer("", 60, "");
    EXPECT_EQ(timer.timeLabel->GetText(), "3s ");
    EXPECT_TRUE(timer.timerObject->IsActive());

    Wait(1.35);
    EXPECT_EQ(timer.timeLabel->GetText(), "1s ");
    // The fill moves in steps: 0.6 stands for 1.8 of 3 seconds left, although 1.65 are. The label
    // drops the fraction and shows 1.
    EXPECT_NEAR(fill.fillAmount, 0.6f, 0.01f);
    EXPECT_EQ(callbacks, 0);

    Wait(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(timer.timerObject->IsActive());
    EXPECT_FALSE(fill.IsEnabled());
}

TEST_F(TimerPanel, OnlyAPausableCountdownWaitsForThePlayScreen) {
    timer.pauseTimer = true;
    timer.StartTimer("", 1, false, false, "");
    Wait(1.2);
    EXPECT_EQ(callbacks, 1);

    // The fourth argument makes this countdown heed pauseTimer; the one above passed false and ran
    // out regardless.
    timer.StartTimer("", 1, false, true, "");
    Wait(5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timer.timeLabel->GetText(), "1s ");

    // Finishing works during the pause too, but the callback may take a moment, hence the short
    // wait.
    timer.FinishTimerRightAway();
    Wait(0.25);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TimerPanel, CanStartAgainAfterItsObjectWasHiddenHalfWay) {
    timer.StartTimer("", 60, "");
    // Hiding the object cuts the countdown short. If it still counted as running, the next start
    // would be ignored.
    owner.SetActive(false);
    owner.SetActive(true);
    timer.StartTimer("", 1, "");
    Wait(1.2);
    EXPECT_EQ(callbacks, 1);
}

TEST(StarView, WrapsIntoTwoMoreTiers) {
    UiScene scene;
    auto& view = kit::StarRow(scene.Build([](SceneObject&) {}));
    const auto tiers = [&view] {
        std::string shown;
        for (const Image* star : view.stars) {
            shown += star->color == view.filledColorTier3   ? '3'
                     : star->color == view.filledColorTier2 ? '2'
                     : star->color == view.filledColorTier1 ? '1'
                                                            : '-';
        }
        return shown;
    };
    // Each tier recolours the five stars from the left: 7 fills all five and then two again,
    // giving 22111, and 12 gives 33222. Past 15 the row stays at 33333. The 0 comes last to show
    // that a full row is emptied again.
    const std::pair<int, const char*> cases[] = {{3, "111--"},  {7, "22111"},  {10, "22222"}, {12, "33222"},
                                                 {16, "33333"}, {99, "33333"}, {0, "-----"}};
    for (const auto& [level, expected] : cases) {
        view.SetLevel(level);
        EXPECT_EQ(tiers(), expected) << level;
    }
    EXPECT_EQ(scene.log.Count("stars out of index at: Stars"), 1);
}

TEST(Mover, TravelsToAnObjectsCentreAndLeavesTheScreenForNone) {
    UiScene scene;
    SceneObject& target = scene.Build([](SceneObject& root) { root.Pin(Anchor::BOTTOM_LEFT, {0, 0}, {120, 80}); });
    auto& mover = scene.Add<ScreenSpaceMovement>();
    mover.moveDuration = 1;

    // The target is 120 by 80 with its corner at the origin, so its centre is at 60, 40.
    EXPECT_EQ(mover.SetTarget(&target), (Vec2{60, 40}));
    scene.Wait(0.5);
    // Half the duration is half the way: from 360, 640 to 60, 40 the midpoint is 210, 340.
    EXPECT_NEAR(mover.Object().ScreenPosition().x, 210, 1);
    EXPECT_NEAR(mover.Object().ScreenPosition().y, 340, 1);
    scene.Wait(0.6);
    EXPECT_EQ(mover.Object().ScreenPosition(), (Vec2{60, 40}));

    // With no duration the mover jumps within the next frame instead of travelling.
    mover.moveDuration = 0;
    mover.SetTarget(nullptr);
    scene.Frames();
    EXPECT_EQ(mover.Object().ScreenPosition(), ScreenSpaceMovement::FAR_OFF_SCREEN);
}

}  // namespace

}  // namespace henvale
