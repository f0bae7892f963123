/*
 * Follows hens from egg to roast: hatching, laying, sleeping, stress, holding and the missions
 * that interrupt them. The tests act through taps and presses, let game time pass and then read
 * the hen's state, the pile or the sprites. Timings are expressed through the hen's lay time or
 * her own sleep timer, and WaitUntil returns the seconds it took, so many checks compare
 * durations. Setting a hen up taps her too, so tests that count taps or progress first wait and
 * then take a starting value.
 */
#include <gmock/gmock.h>

#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/nest/NestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/BeforeDraw.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"

namespace henvale {
namespace {

using testing::IsEmpty;

// The plain table value, without boosts or mutations. The enum's value is the row index.
float LaySeconds(ChickType type = ChickType::WHITE) {
    return ItemDatabase::Get().chickTypes.at(static_cast<int>(type)).layEggFreq;
}

/// As a drawn frame would show them.
std::string_view EyesOf(const Driver& game, const char* nest) {
    // Eyes are picked in the step before drawing; without it the sprite could still be that of an
    // earlier moment.
    BeforeDraw::RunAll();
    return game.Get(nest).FindChild("Eyes")->Get<Image>()->sprite.Id();
}

TEST(Nest, EachTapHatchesAnEggSooner) {
    Driver game{Farm().WithEgg(0, ChickType::BLUE).WithEgg(1, ChickType::BLUE)};
    for (int i = 0; i < 10; ++i) game.Tap("Nest0");
    game.WaitUntil([&] { return !HenOf(game, 0).eggState; });
    EXPECT_TRUE(HenOf(game, 0).processing);
    // The untouched egg hatches about 3 s later, so each of the ten taps was worth about 0.3 s.
    EXPECT_NEAR(game.WaitUntil([&] { return !HenOf(game, 1).eggState; }), 3, 0.15);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Nest, HensLayOnTimeInEveryUnlockedRoomAndResumeFromTheSave) {
    Driver game{Farm().WithRooms(2).WithHen(0).WithHen(0, ChickType::WHITE, 1).WithHen(0, ChickType::WHITE, 2)};
    game.Wait(LaySeconds() * 4);
    // Four intervals in two unlocked rooms make eight eggs.
    EXPECT_EQ(PileSize(), 8) << "the hen in the locked room lays nothing";

    const int taps = game.State().statistics.lifetimeTaps;
    game.Restart();
    // The first set-up put her 1 s ahead, so after four intervals she is 1 s into her fifth egg.
    // The restart adds 2 s to that saved progress, which leaves her lay time less 3 s.
    EXPECT_NEAR(game.WaitUntil([] { return PileSize() > 0; }), LaySeconds() - 3, 0.3)
        << "setting a hen up gives her a second's start, and two when she lays already";
    // Three hens at two taps each make six; the hen in the locked room is set up and counted as
    // well.
    EXPECT_EQ(game.State().statistics.lifetimeTaps, taps + 3 * 2) << "both of each hen's set-up taps count";
}

TEST(Nest, ATapAnswersInItsOwnFrameAndThePoseEndsWithTheTouch) {
    Driver game{Farm().WithHen(0)};
    game.Wait(1s);
    const Animator& animator = *NestOf(game, 0).currentSprite->chickAnim;
    EXPECT_EQ(animator.CurrentState(), "chick-idle") << "the tap that starts her has no finger behind it";
    const float progress = HenOf(game, 0).hatchProgress;

    const Vec2 finger = game.Press("Nest0");
    // No waiting between the press and these checks: eyes and squash must answer at once.
    EXPECT_NE(EyesOf(game, "Nest0"), "hen/eyes_open");
    EXPECT_LT(game.Get("Nest0/Rig").scale.y, 0.95f);
    game.Wait(0.6s);
    EXPECT_EQ(animator.CurrentState(), "held");
    // The tap itself is worth 1 s of laying and the hold adds the 0.6 s that passed, hence 1.6 s
    // as a share of the lay time.
    EXPECT_NEAR(HenOf(game, 0).hatchProgress - progress, 1.6f / LaySeconds(), 0.03f);

    game.Release(finger);
    // Checked without letting a frame pass, so the release itself has to end the pose.
    EXPECT_EQ(animator.CurrentState(), "chick-idle");
}

TEST(Nest, ASleeperWakesAtTheThirdTapAndPaysOnce) {
    Driver game{
        Farm().WithHen(0).With([](GameState& state) { state.rooms[0].itemSlots[0].item()->state.sleeping = true; })};
    // Longer than a full interval, so an awake hen would have laid by now.
    game.Wait(LaySeconds() + 1);
    EXPECT_EQ(PileSize(), 0);
    EXPECT_EQ(EyesOf(game, "Nest0"), "hen/eyes_asleep");

    game.Tap("Nest0");
    game.Tap("Nest0");
    EXPECT_TRUE(HenOf(game, 0).sleeping);
    EXPECT_EQ(game.Money(), 0);

    game.Tap("Nest0");
    EXPECT_TRUE(HenOf(game, 0).processing);
    game.Wait(2s);  // The coins fly to the counter first.
    const float reward = game.Money();
    EXPECT_GT(reward, 0);
    // She is awake now, so this tap must not bring the waking reward a second time.
    game.Tap("Nest0");
    game.Wait(2s);
    EXPECT_EQ(game.Money(), reward);
}

TEST(Nest, AHenThatDozesOffInAnotherRoomIsFoundAsleep) {
    Driver game{Farm().WithRooms(2).WithHen(0, ChickType::WHITE, 1)};
    const float awake = NestOf(game, 0, 1).isc.CalculateSleepTimer(game.Slot(0, 1));
    // The limit lies 5 s beyond the expected time, so a late sleeper fails on the tolerance with a
    // readable number.
    EXPECT_NEAR(game.WaitUntil([&] { return HenOf(game, 0, 1).sleeping; }, awake + 5), awake, 1);

    // She fell asleep with her room out of view, so the eyes and particles have to be set up from
    // her state on entering.
    game.Tap("NextRoomButton");
    game.Wait(0.5s);
    EXPECT_EQ(EyesOf(game, "Nest0"), "hen/eyes_asleep");
    EXPECT_NE(game.Find("Nest0/SleepParticles"), nullptr);
}

TEST(Nest, TheLayTimerStandsStillDuringAMission) {
    Driver game{Farm().WithHen(0)};
    game.Wait(1s);
    const float progress = HenOf(game, 0).hatchProgress;
    TempMissionOverlayDuckHunt::chickHuntIsRunning = true;
    game.Wait(30s);
    TempMissionOverlayDuckHunt::chickHuntIsRunning = false;
    // The timer runs again for this moment, which the tolerance on the progress allows for.
    game.Wait(0.2s);
    EXPECT_EQ(PileSize(), 0);
    EXPECT_NEAR(HenOf(game, 0).hatchProgress, progress, 0.06f);
}

TEST(Nest, NoNestLaysBehindTheMissionDialogButADueSleepComesRightAfter) {
    Driver game{Farm().WithHen(0).WithHen(1)};
    game.Wait(1s);
    const float awake = NestOf(game, 1).isc.CalculateSleepTimer(game.Slot(1));
    StartMissionDialog::SetItem(&Game::Items().tempMissions.at(0));
    StartMissionDialog::Show();
    // Passes the moment at which she would doze off, so both laying and sleeping are shown to be
    // held back.
    game.Wait(awake + 1);
    EXPECT_EQ(PileSize(), 0);
    EXPECT_FALSE(HenOf(game, 1).sleeping);

    game.Back();
    // Five frames are enough because the sleep timer ran on behind the dialog; only the falling
    // asleep had to wait.
    game.Frames(5);
    EXPECT_FALSE(StartMissionDialog::IsOpen());
    EXPECT_TRUE(HenOf(game, 1).sleeping);
}

TEST(Nest, AnEggLaidWhileThePlayScreenIsHiddenStartsAtTheOriginUntilTheNestIsSeenLaying) {
    Driver game{Farm().WithHen(0)};
    // Reads the newest egg where it is now, so call it right after the egg appears, before it has
    // moved far.
    const auto latestEgg = [] { return (*PlayView::physEggs).back()->Object().WorldPosition(); };
    PlayView::Instance()->MakeVisible(false);
    game.WaitUntil([] { return PileSize() == 1; });
    EXPECT_NEAR(latestEgg().x, 0, 0.1f);

    PlayView::Instance()->MakeVisible(true);
    game.WaitUntil([] { return PileSize() == 2; });
    const Vec2 nest = game.Get("Nest0").WorldPosition();
    EXPECT_NEAR(latestEgg().x, nest.x, 0.1f);
}

TEST(Nest, AfterHerLastTapSheCalmsSlowlyThenFast) {
    Driver game{Farm().WithHen(0)};
    game.Wait(1s);
    // Builds up enough stress to last through both windows below.
    for (int i = 0; i < 30; ++i) {
        game.Tap("Nest0");
        game.Frames(2);
    }
    // The stress lost per second over a window that lies wholly within one phase.
    const auto rateOver = [&](double seconds) {
        const float before = HenOf(game, 0).stressProgress;
        game.Wait(seconds);
        return (before - HenOf(game, 0).stressProgress) / static_cast<float>(seconds);
    };
    // Measured from the last tap, the slow window runs from about 0.2 s to 1.2 s and the fast one
    // from about 1.7 s to 1.9 s. The change of pace has to fall in the gap between them.
    game.Wait(0.2s);
    EXPECT_NEAR(rateOver(1), ItemSlotCalculations::NORMAL_STRESS_DECREASE_FACTOR, 0.005f);
    game.Wait(0.5s);
    EXPECT_NEAR(rateOver(0.2), ItemSlotCalculations::CalculateNoTapStressDecreaseAmount(), 0.05f);
    // Had she reached zero inside a window, the measured rate would be too low and mean nothing.
    EXPECT_GT(HenOf(game, 0).stressProgress, 0);
}

TEST(Nest, ManagersAndSuperTapsAddNoStress) {
    Driver game{Farm().WithHen(0)};
    // Her set-up taps must be over before the count is taken.
    game.Wait(2s);
    const int taps = game.State().statistics.lifetimeTaps;
    // The true marks these touches as a manager's, which keeps them out of the player's tap count.
    NestOf(game, 0).OnTouchEnter(true, 2);
    NestOf(game, 0).OnTouchExit(true);
    NestOf(game, 0).SuperTap();
    EXPECT_EQ(HenOf(game, 0).stressProgress, 0);
    EXPECT_EQ(game.State().statistics.lifetimeTaps, taps + 1) << "only the super tap is the player's";
}

TEST(Nest, SteadyTappingBlowsHerUpAndSheShowsItFirst) {
    Driver game{Farm().WithHen(0)};
    int taps = 0;
    bool warned = false;
    // The limit of 200 ends the loop if she never blows up; the check on the count then fails.
    for (; !game.Slot(0).isEmpty && taps < 200; ++taps) {
        // Looked at before each tap, while she is still there, and both signs must show at the
        // same moment.
        warned |= NestOf(game, 0).currentSprite->IsSmoking() && EyesOf(game, "Nest0") == "hen/eyes_panicked";
        game.Tap("Nest0");
        game.Frames(4);
    }
    // Holds for this rhythm of four frames a tap; another pause would let a different amount of
    // stress drain.
    EXPECT_NEAR(taps, 103, 6);
    EXPECT_TRUE(warned);
}

TEST(Nest, HoldingAHenRoastsHerAndTheNestIsOfferedAgainLater) {
    Driver game{Farm().WithHen(0)};
    const Vec2 finger = game.Press("Nest0");
    // The time a calm hen lasts under a finger; the hold tests below stay under it or go past it
    // on purpose.
    EXPECT_NEAR(game.WaitUntil([&] { return game.Slot(0).isEmpty; }), 2.55, 0.15);
    game.Release(finger);
    EXPECT_EQ(PileSize(), 1);

    EXPECT_NEAR(game.WaitFor("Nest0/PlusButton"), 3, 0.2);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Nest, LettingGoInTimeSavesHerAndSheCalmsDown) {
    Driver game{Farm().WithHen(0)};
    // About half a second short of the 2.55 s that roast her.
    game.Hold("Nest0", 2s);
    EXPECT_NEAR(HenOf(game, 0).stressProgress, 0.55f, 0.1f);
    game.Wait(1.2s);
    // Exactly zero: the drain stops there and does not go negative.
    EXPECT_EQ(HenOf(game, 0).stressProgress, 0);
    EXPECT_FALSE(NestOf(game, 0).currentSprite->chickAnim->GetBool("Fly"));
}

TEST(Nest, LeavingTheRoomEndsAHold) {
    Driver game{Farm().WithRooms(2).WithHen(0)};
    game.Press("Nest0", 1);
    // The finger is never lifted, so changing the room is the only thing that can end the hold.
    game.Wait(0.5s);
    game.Tap("NextRoomButton");
    // Together with the first half second this is well past the 2.55 s a hold needs.
    game.Wait(4s);
    EXPECT_FALSE(game.Slot(0).isEmpty);
}

TEST(Nest, AMissionHenWaitsAtFullStressForTheFingerToLift) {
    Driver game{Farm().WithHen(0)};
    NestOf(game, 0).isThisChickenGoBoomMissionSlot = true;
    const Vec2 finger = game.Press("Nest0");
    game.Wait(LaySeconds() + 1);
    EXPECT_TRUE(NestOf(game, 0).IsReadyToGoBoom());
    // Her lay time has passed as well, yet she neither lays nor roasts while the finger stays
    // down.
    EXPECT_EQ(PileSize(), 0);
    game.Release(finger);
    // No frame passes after the release, so lifting the finger sets her off directly.
    EXPECT_TRUE(game.Slot(0).isEmpty);
}

}  // namespace
}  // namespace henvale
