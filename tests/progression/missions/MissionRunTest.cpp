/*
 * Plays whole mission runs by touch, from the special egg through the start dialog and the run to
 * the paid reward. The table of missions holds what differs between the three, above all the
 * function that scores a point, so the parameterized tests share one path: prepare the farm, open
 * the egg, start, play to a score, then finish and collect. The tests after them cover what is
 * peculiar to a single mission. The running mission is reached through static state on
 * TempMissionOverlay, so there is one run at a time.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/TempMissionData.h"
#include "drive/Driver.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/nest/SlotGrid.h"
#include "platform/graphics/Image.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "support/Farm.h"
#include "support/Pile.h"
#include "ui/Layers.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"

namespace henvale {
namespace {

using GoBoom = TempMissionOverlayChickensGoBoom;

/// Scores a point by touch, if there is one to be had.
using Move = void (*)(Driver&);

void TapTheScreen(Driver& game) {
    game.Tap(Vec2{360, 640});
}

// Returns after one tap, so a move is a single shot and PlayUntil can stop right at the score it
// was given. With no hen in sight it does nothing, and PlayUntil tries again after the pause.
void ShootAHen(Driver& game) {
    for (SceneObject* container : game.Get<TempMissionOverlayDuckHunt>().chickContainers) {
        if (container->IsActive()) return game.Tap(container->ScreenPosition() + Vec2{0, 70});
    }
}

void PopAHen(Driver& game) {
    for (ItemSlotBehaviour* nest : game.Get<GoBoom>().goBoomSlotGrid->GetItemSlotBehaviours()) {
        // A hold of 0.4 seconds, not a tap, is the gesture that sets a hen off.
        if (!nest->IsEmptySlot()) return game.Hold(nest->Object().ScreenPosition(), 0.4s);
    }
}

struct Mission {
    const char* name;
    int index;
    // Points to the field of the save data that holds this mission's level, so that one test body
    // can read the right level for its parameter.
    int MissionSaveData::*level;
    Move score;
    /// An ordinary player's seconds between two moves.
    double pause;
    /// What the start dialog promises on level 1.
    const char* prize;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Mission. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Mission& mission, std::ostream* out) {
    *out << mission.name;
}

// At one point a move, the level 1 goals of 100, 9 and 15 take at least 25, 18 and 10.5 seconds
// with the pauses given here.
const Mission HYPERACTIVE{"Hyperactive", 0,    &MissionSaveData::hyperactiveCurrentLevel,
                          TapTheScreen,  0.25, "Win coins for every egg laid, and level 2!"};
const Mission HUNT{"Hunt",    1, &MissionSaveData::chickHuntCurrentLevel,
                   ShootAHen, 2, "Win coins for every roast, and level 2!"};
const Mission BOOM{"Boom",  2,   &MissionSaveData::chickensGoBoomCurrentLevel,
                   PopAHen, 0.7, "Win coins for every roast, and level 2!"};

/// The next special egg holds that mission.
Farm Before(const Mission& mission) {
    return Farm().WithHens(9).WithMoney(3, Currency::HARD).With([&](GameState& state) {
        state.specialEggLastSpawnedIndex = 0;
        // The mission after the last one comes next, wrapping behind index 2, so this names the
        // one before: 2 for index 0, 0 for index 1 and 1 for index 2. Adding 2 instead of
        // subtracting 1 keeps the remainder from going negative.
        state.lastMissionIndex = (mission.index + 2) % 3;
    });
}

void OpenTheEgg(Driver& game) {
    // Shortens the wait for the special egg, so it must be set before the button is awaited.
    game.Controller().economy.specialEggSpawnDelay = 7;
    game.WaitFor("#SpecialEggButton");
    game.Wait(0.4s);
    game.Tap("#SpecialEggButton");
    game.Wait(0.4s);
}

// The returned overlay belongs to the scene and goes away with the run, so callers read it before
// they collect the reward.
TempMissionOverlay& Start(Driver& game) {
    game.Tap("StartButton");
    game.Wait(0.3s);
    return game.Get<TempMissionOverlay>();
}

void PlayUntil(Driver& game, const Mission& mission, int score) {
    // The loop also ends when the run does, so a caller that depends on the exact score has to
    // check it. The open flag is tested first because Instance() is null when no run exists.
    while (TempMissionOverlay::isAnyMissionOverlayOpen && TempMissionOverlay::Instance()->CurrentScore() < score) {
        mission.score(game);
        game.Wait(mission.pause);
    }
}

/// Sits the run out, and expects the verdict on the reward, the farm back and one payment.
void FinishAndCollect(Driver& game, const char* verdict) {
    game.WaitUntil([&] { return game.IsOpen("CollectRewardDialog"); }, 2min);
    game.Wait(0.5s);
    EXPECT_TRUE(game.Sees(verdict));
    // Read while the reward is still on offer, so that the difference below is what collecting
    // paid.
    const float before = game.Money();
    game.Wait(2s);
    game.Tap("CollectButton");
    game.WaitUntil([&] { return game.Views().size() == 1; });
    game.Wait(3s);
    const float paid = game.Money() - before;
    EXPECT_GE(paid, GameEconomy::missionBaseValue);
    EXPECT_EQ(game.State().statistics.lifetimeMissionsCompleted, 1);
    // A run takes over the field and blocks the room buttons; these checks prove that both were
    // given back.
    EXPECT_TRUE(game.CanTouch("Nest0"));
    EXPECT_TRUE(game.CanTouch("ShopButton"));
    EXPECT_FALSE(*PlayView::disableRoomAndUpgradeButtons);

    // Leaving sells the pile, and nothing else is owed.
    const float pile = PlayView::Instance()->CalculateCurrentEggPileValue().amount;
    // The pile has to be valued before this, because the restart sells it. A reward paid a second
    // time would show up here as money beyond the tolerance of 1.
    game.Restart();
    EXPECT_NEAR(game.Money(), before + paid + pile, 1);
    EXPECT_THAT(ErrorsButRoastsBelowTheirEgg(game), testing::IsEmpty());
}

class MissionRun : public testing::TestWithParam<Mission> {
protected:
    // Throws when no mission data was saved, which fails the test instead of reading nothing. The
    // member pointer is fetched first, since .* binds more loosely than the dot before level.
    int Level() const { return game.State().missionData.value().*GetParam().level; }

    Driver game{Before(GetParam())};
};

TEST_P(MissionRun, AnOrdinaryPlayerWinsLevelOneDespiteABreak) {
    OpenTheEgg(game);
    EXPECT_TRUE(game.Sees(GetParam().prize));
    const TempMissionOverlay& run = Start(game);
    const int goal = TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL;
    // Halves round down: HUNT stops at 4 of 9 hits and BOOM at 7 of 15, so the break falls in the
    // middle of the run.
    PlayUntil(game, GetParam(), goal / 2);

    const float timeLeft = run.TimeLeft();
    // The tests expect a run to end within two minutes, so a clock that counted these ten would
    // have finished it. Nor may a dialog about the absence open over the run.
    game.Background(10min);
    EXPECT_NEAR(run.TimeLeft(), timeLeft, 0.5);
    EXPECT_THAT(game.Views(), testing::ElementsAre("PlayView"));

    PlayUntil(game, GetParam(), goal);
    EXPECT_TRUE(game.Sees("Next Level unlocked!"));
    FinishAndCollect(game, "Goal met!");
    EXPECT_EQ(Level(), 2);
}

TEST_P(MissionRun, StandsStillBehindTheExitDialog) {
    OpenTheEgg(game);
    const TempMissionOverlay& run = Start(game);
    PlayUntil(game, GetParam(), 2);
    game.Back();
    game.Wait(0.2s);
    EXPECT_TRUE(game.Sees("Leaving now ends this mission's run, and it wins nothing."));
    // Takes a snapshot of the hens' positions and the pile. The two snapshots are compared
    // exactly, so a hen that moves, appears or leaves behind the dialog fails the test. The layer
    // check runs with both of them.
    const auto field = [&] {
        std::vector<std::pair<float, float>> hens;
        for (const auto* hen : run.Object().GetAllInChildren<ItemSpriteBehaviour>()) {
            EXPECT_EQ(hen->Object().SortingLayer(), Layers::FOREGROUND_TOP);
            hens.emplace_back(hen->Object().WorldPosition().x, hen->Object().WorldPosition().y);
        }
        return std::pair(hens, PileSize());
    };
    const auto before = field();
    const float timeLeft = run.TimeLeft();

    game.Wait(30s);
    ASSERT_THAT(game.Views(), testing::ElementsAre("PlayView", "ExitGameDialog"));
    EXPECT_NEAR(run.TimeLeft(), timeLeft, 0.01);
    EXPECT_EQ(field(), before);

    game.Tap("StayButton");
    PlayUntil(game, GetParam(), TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL);
    FinishAndCollect(game, "Goal met!");
    EXPECT_EQ(Level(), 2);
}

// One point is below the level 1 goal of all three missions. The run still counts as completed and
// pays at least the base value, but the level stays at 1.
TEST_P(MissionRun, ALostRunStillPays) {
    OpenTheEgg(game);
    Start(game);
    PlayUntil(game, GetParam(), 1);
    FinishAndCollect(game, "Goal missed");
    EXPECT_EQ(Level(), 1);
}

TEST_P(MissionRun, HardCurrencyTriplesTheTimeAndDoublesTheGoal) {
    OpenTheEgg(game);
    // Read before the purchase, since these are the plain values that the longer run is measured
    // against.
    const int goal = TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL;
    const float seconds = game.Get<StartMissionDialog>().duration;
    game.Tap("BuyTimeButton");
    game.Wait(0.6s);
    EXPECT_EQ(game.Money(Currency::HARD), 2);
    EXPECT_FALSE(game.IsVisible("BuyTimeButton"));

    EXPECT_NEAR(Start(game).TimeLeft(), 3 * seconds, 0.5);
    // One short of the doubled goal: for HUNT 2 * 9 - 1 = 17 hits. That would win against the
    // plain goal of 9, so a loss proves the doubling.
    PlayUntil(game, GetParam(), 2 * goal - 1);
    FinishAndCollect(game, "Goal missed");
    EXPECT_EQ(Level(), 1);
}

TEST_P(MissionRun, AVideoExtendsItToo) {
    game.State().statistics.freeAdSkips = GameEconomy::EARLY_GAME_FREE_AD_SKIPS;
    OpenTheEgg(game);
    const float seconds = game.Get<StartMissionDialog>().duration;
    game.Tap("WatchAdButton");
    game.WaitUntil([&] { return game.Sees("TIME EXTENDED!") && game.CanTouch("StartButton"); });
    game.Wait(0.6s);
    EXPECT_EQ(game.Money(Currency::HARD), 3);

    EXPECT_NEAR(Start(game).TimeLeft(), 3 * seconds, 0.5);
    // Read after the start, so the player aims for whatever goal the extended run has in force.
    PlayUntil(game, GetParam(), TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL);
    FinishAndCollect(game, "Goal met!");
    EXPECT_EQ(Level(), 2);
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Missions, MissionRun, testing::Values(HYPERACTIVE, HUNT, BOOM),
                         [](const auto& mission) { return mission.param.name; });

TEST(Hyperactive, SellsTheOldPileAndWaitsForItsTutorial) {
    Driver game{Before(HYPERACTIVE).With([](GameState& state) { state.clickAllTutorialComplete = false; })};
    OpenTheEgg(game);
    // Laid once the dialog is open, so the eggs are lying there when the run starts and has to
    // sell them.
    Lay({.count = 5});
    const TempMissionOverlay& run = Start(game);
    EXPECT_GE(game.Money(), 5 * EggValueOf(ChickType::WHITE));
    const float duration = run.TimeLeft();
    game.Wait(3s);
    EXPECT_EQ(run.TimeLeft(), duration);

    // The clock has stood still for three seconds, and this touch sets it going. With the two
    // fingers below there are three touches in all, yet the expected score is 2.
    TapTheScreen(game);
    game.Wait(1s);
    game.Press(Vec2{200, 640}, 0);
    game.Press(Vec2{500, 640}, 1);
    EXPECT_EQ(run.CurrentScore(), 2);
    EXPECT_LT(run.TimeLeft(), duration);
}

TEST(Hyperactive, APlayScreenThatWentAwayComesBackAndEndsTheRun) {
    Driver game{Before(HYPERACTIVE)};
    OpenTheEgg(game);
    Start(game);
    PlayUntil(game, HYPERACTIVE, 3);
    // The run loses its play screen halfway. It must still time out, and its reward must open over
    // a new play screen.
    PlayView::Instance()->Object().DestroyImmediate();

    game.WaitUntil([&] { return game.IsOpen("CollectRewardDialog"); }, 2min);
    EXPECT_THAT(game.Views(), testing::ElementsAre("PlayView", "CollectRewardDialog"));
    // Until then, what looks for the play screen says that it is missing.
    EXPECT_THAT(game.Errors(), testing::Each(testing::HasSubstr("PlayView.Instance")));
    // Exactly one error may come from ending the run, so repeated attempts to end it would fail
    // here.
    EXPECT_THAT(game.Errors(), testing::Contains(testing::HasSubstr("trying to end a mission")).Times(1));
    const float before = game.Money();
    game.Wait(2s);
    game.Tap("CollectButton");
    game.WaitUntil([&] { return game.Views().size() == 1; });
    game.Wait(3s);
    EXPECT_GE(game.Money() - before, GameEconomy::missionBaseValue);
    EXPECT_EQ(game.State().statistics.lifetimeMissionsCompleted, 1);
    EXPECT_FALSE(TempMissionOverlay::Instance());
    EXPECT_TRUE(game.CanTouch("Nest0"));
    EXPECT_TRUE(game.CanTouch("SellAllButton"));
}

TEST(Hyperactive, TheScoreIsGreyBelowTheGoalAndGreenAtIt) {
    Driver game{Before(HYPERACTIVE)};
    OpenTheEgg(game);
    const TempMissionOverlay& run = Start(game);
    const Color& panel = run.scorePanel->Get<Image>()->color;
    // The gap between the strongest and the weakest channel: equal channels give 0, which is grey,
    // while 0.2, 0.8 and 0.3 give 0.6. The panel is held by reference, so each call sees its
    // current colour.
    const auto chroma = [&] { return std::max({panel.r, panel.g, panel.b}) - std::min({panel.r, panel.g, panel.b}); };
    PlayUntil(game, HYPERACTIVE, TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL - 1);
    ASSERT_EQ(run.CurrentScore(), TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL - 1);
    EXPECT_LT(chroma(), 0.1f);

    PlayUntil(game, HYPERACTIVE, TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL);
    EXPECT_GT(chroma(), 0.4f);
    EXPECT_GT(panel.g, std::max(panel.r, panel.b));
}

TEST(ChickensGoBoom, OneHenAndAFullClockWaitForTheFirstExplosion) {
    Driver game{Before(BOOM)};
    OpenTheEgg(game);
    const float duration = Start(game).TimeLeft();
    game.Wait(5s);
    const GoBoom& run = game.Get<GoBoom>();
    EXPECT_EQ(run.chickCount, 1);
    // Compared exactly, because the clock must not have moved at all before the first explosion.
    EXPECT_EQ(run.TimeLeft(), duration);

    PopAHen(game);
    game.Wait(3s);
    EXPECT_GT(run.chickCount, 2);
    EXPECT_LT(run.TimeLeft(), duration);
}

TEST(ChickensGoBoom, SetNumbersSendsGrowingWaves) {
    Driver game{Before(BOOM)};
    OpenTheEgg(game);
    // Called directly, because Start waits 0.3 seconds and the variation has to be switched before
    // any time passes.
    game.Get<StartMissionDialog>().OnStartPressed();
    GoBoom& run = game.Get<GoBoom>();
    run.variationType = GoBoom::MissionVariationType::SET_NUMBERS;

    for (const int wave : {1, 2, 3, 4, 5, 5}) {
        game.Wait(0.5s);
        EXPECT_EQ(*GameController::pauseTimers, wave == 1);
        // Hens sent so far less hens popped are those still waiting. In the third wave that is 1 +
        // 2 + 3 = 6 sent less 3 popped. Waves grow by one hen up to 5 and then stay there, hence
        // the repeated 5.
        ASSERT_EQ(run.chickCount - run.CurrentScore(), wave);
        for (int hen = 0; hen < wave; ++hen) PopAHen(game);
    }
}

TEST(ChickHunt, AHitRoastsTheHenThatWasHitAndAMissScoresNothing) {
    Driver game{Before(HUNT).With([](GameState& state) {
        state.missionData = MissionSaveData{.chickHuntCurrentLevel = 25, .chickHuntMaxLevelReached = 25};
    })};
    OpenTheEgg(game);
    Start(game);
    auto& run = game.Get<TempMissionOverlayDuckHunt>();

    while (run.CurrentScore() < TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL) {
        game.Wait(2s);
        const int score = run.CurrentScore();
        game.Tap(Vec2{360, 20});
        ASSERT_EQ(run.CurrentScore(), score);

        for (int i = 0; i < Count(run.chickContainers) && run.chickContainers[i]->IsActive(); ++i) {
            // The colour is taken before the press. The roast that the press adds is then the last
            // in physEggs, and its chick index must lead back to the same colour.
            const HSVColor shown = run.chickContainers[i]->GetInChildren<ColoredSpriteBehaviour>()->GetHSVColor();
            run.OnChickenPressed(i);
            const int roasted = PlayView::physEggs->back()->ChickIndex();
            EXPECT_EQ(game.Controller().GetChickData(roasted)->hsvColor.backupColor, shown.backupColor);
        }
    }
    // Level 25 has no level after it to unlock, so a win is announced with this text instead.
    EXPECT_TRUE(game.Sees("Last level finished! Hits: "));
}

}  // namespace
}  // namespace henvale
