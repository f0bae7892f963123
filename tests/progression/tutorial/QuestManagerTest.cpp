/*
 * Runs simulated games into the awkward moments of the tutorial: a second finger, a back key, a
 * replaced line, a reset farm, a damaged save. Most tests build a Farm, let a Driver play it, and
 * use Pupil to wait for a step, do it or finish the line. Where a test must decide which line runs
 * and when, Forget reopens the line in the running game and Quests starts it by hand. The running
 * flags are static and so outlive a line or a scene, which is why several tests look at them after
 * a change. The last test needs no game and feeds faulty tables to TutorialTable.
 */
#include <gmock/gmock.h>

#include "farm/play/PlayView.h"
#include "platform/controls/ScrollView.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/input/InputRouter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tutorial/LineCases.h"
#include "progression/tutorial/TutorialPointerBehaviour.h"
#include "progression/tutorial/TutorialTable.h"
#include "support/Pile.h"
#include "support/Pupil.h"
#include "ui/audio/AudioController.h"
#include "ui/views/ViewManager.h"

namespace henvale {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

QuestManager& Quests() {
    return *QuestManager::Instance();
}

/// Marks the line as not done in a running game, so that only the test starts it.
void Forget(QuestLine::Index line) {
    // The cleared flag below makes the line eligible again, and the cooldown is what keeps the
    // game from starting it before the test does.
    Game::Controller().StartProgressionMilestoneCooldown();
    Game::State().*QuestLine::Find(line)->complete = false;
}

TEST(FirstTutorial, RunsWithoutMusicGivesAFreeHenAndPaysItsReward) {
    Driver game;
    Pupil::AwaitStep(game);
    EXPECT_FALSE(AudioController::Instance()->IsMusicOn());
    game.Back();
    EXPECT_FALSE(game.IsOpen("ExitGameDialog"));

    Pupil::FinishLine(game);
    EXPECT_TRUE(AudioController::Instance()->IsMusicOn());
    // Read after the line is finished but before its reward is collected, so that the check at the
    // end sees exactly the amount in the last step's row. Income of any other kind in those five
    // seconds would fail it.
    const float before = game.Money();
    EXPECT_GT(before, 25);
    game.Wait(2s);
    game.Tap("CollectButton");
    game.Wait(3s);
    EXPECT_EQ(game.Money(), before + TutorialTable::Get().lines[QuestLine::START].back().reward.amount);
}

TEST(NewEggTutorial, CanBeFinishedWhateverASecondFingerPressedAsItBegan) {
    for (const char* control : {"UpgradesViewToggle", "Room1", "AdBoostPanel"}) {
        SCOPED_TRACE(control);
        // Nest 4 stands at level 24 because the next level wins a star, and the star is what
        // starts the new egg's line. The test therefore needs the upgrades view open and money
        // enough to buy that level.
        Driver game{FarmYetToLearn(QuestLine::NEW_EGG).WithRooms(2).WithNestLevel(4, 24).WithMoney(1e6f)};
        game.Wait(2s);
        game.Tap("UpgradesViewToggle");
        game.Wait(1s);
        // Finger 1 goes down before the line begins and is lifted after it, so its press belongs
        // to the farm and its release falls into the tutorial. Finger 0 makes the purchase in
        // between. The line must still be playable to its end, whichever control was held.
        const Vec2 second = game.Press(control, 1);
        game.GetEngine().Inputs().FingerUp(0, game.Press(game.PointOf("Nest4")));
        game.Release(second, 1);
        Pupil::FinishLine(game);
    }
}

TEST(FirstTutorial, NoBackKeyOrTouchSlipsThroughBetweenTwoSteps) {
    Driver game;
    // The first step has the nest open the choice of eggs, which the second step points into.
    Pupil::AwaitStep(game);
    // No time passes between this tap and the checks after it, so they look into the gap itself:
    // the dialog is open, but the second step has not been awaited. A null press target means that
    // a touch on the close button would reach nothing.
    game.Tap(Pupil::Overlay().ClickableObject()->ScreenRect().Centre());
    ASSERT_TRUE(game.IsOpen("SelectEggDialog"));
    EXPECT_TRUE(ViewManager::Instance()->disableBackButton);
    EXPECT_EQ(InputRouter::PressTargetAt(game.Get("CloseButton").ScreenRect().Centre()), nullptr);
    Pupil::FinishLine(game);
}

TEST(FirstTutorial, SurvivesAFranticPlayerAndOneWhoWandersOff) {
    for (const bool frantic : {true, false}) {
        Driver game;
        game.Frames(2);
        while (!game.State().startTutorialComplete) {
            // The wandering player spends an hour in the background at each step and must still
            // pass this limit, so the hours away may not count in Time::Now().
            ASSERT_LT(Time::Now(), 60);
            if (frantic) {
                const SceneObject* target = Pupil::Overlay().ClickableObject();
                // Between two steps there may be no target, and the frantic player then hits the
                // middle of the screen, without waiting for any step to be ready.
                game.Tap(target ? target->ScreenRect().Centre() : Screen::Size() / 2);
            } else {
                Pupil::AwaitStep(game);
                game.Background(1h);
                Pupil::DoStep(game);
            }
        }
        EXPECT_TRUE(game.Slot(0).item()) << "the first hen was roasted";
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

TEST(FirstTutorial, GivesItsHenFreeOnABalanceTooSmallForIt) {
    // A damaged save can leave a first lesson without its starting coins.
    Driver game;
    // The save names just the one field, so the balance is zero, which the next line makes sure
    // of. The hen must then arrive without being paid for.
    game.Load(R"({"firstTimePlaying": true})");
    ASSERT_EQ(game.Money(), 0);
    while (!game.State().startTutorialComplete) {
        ASSERT_LT(Time::Now(), 60) << "the lesson is stuck at \"" << Pupil::AwaitStep(game).title << '"';
        const SceneObject* target = Pupil::Overlay().ClickableObject();
        game.Tap(target ? target->ScreenRect().Centre() : Screen::Size() / 2);
        const std::vector<std::string> views = game.Views();
        // Taps come here without waiting for a step, so the nest could be touched again while its
        // dialog is opening. A second entry of the same name in the view list would show that it
        // was opened twice.
        ASSERT_LE(std::ranges::count(views, "SelectEggDialog"), 1) << "one choice of eggs opened over another";
    }
    EXPECT_TRUE(game.Slot(0).item());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(TutorialOverlay, TakesOnlyTapsOnTheTargetAndNoneAtFirst) {
    Driver game{FarmYetToLearn(QuestLine::TASKS)};
    // Waits just until the overlay has a step, which is earlier than AwaitStep. The first tap
    // below lands on the right button in that early phase and must be ignored.
    game.WaitUntil([] { return Pupil::Overlay().Item(); });
    const auto taps = game.State().statistics.lifetimeTaps;
    game.Tap(game.PointOf("TasksButton"));
    Pupil::AwaitStep(game);
    game.Tap(game.PointOf("ShopButton"));
    game.Tap(game.PointOf("Nest4"));
    EXPECT_EQ(game.State().completedQuest, 0);
    EXPECT_EQ(game.State().statistics.lifetimeTaps, taps);
    // The farm is the one view open, so none of the three taps has opened a dialog. The same touch
    // on the tasks button, repeated now that the step is ready, takes completedQuest from 0 to 1.
    EXPECT_EQ(game.Views().size(), 1);

    game.Tap(game.PointOf("TasksButton"));
    EXPECT_EQ(game.State().completedQuest, 1);
    EXPECT_TRUE(game.IsOpen("TasksDialog"));
}

TEST(TutorialOverlay, TakesEveryTouchBeforeALinesFirstStepButShowsNothingUntilThen) {
    Driver game{Farm().WithHens(3)};
    Forget(QuestLine::SHOP);
    Quests().StartShopTutorial();
    // Checked straight after the start, with no frame in between, since this is the moment at
    // which a touch could slip past a line that has nothing to show yet.
    EXPECT_EQ(InputRouter::PressTargetAt(game.PointOf("ShopButton")), nullptr);
    EXPECT_FALSE(Pupil::Overlay().characterObject->IsActive()) << "an empty speech box would flash for a frame";
    Pupil::AwaitStep(game);
    EXPECT_TRUE(Pupil::Overlay().characterObject->IsActive());
}

TEST(TutorialOverlay, AStepThatOnlyShowsItsTargetPassesOnATapThatLandsOnIt) {
    for (const bool onTarget : {true, false}) {
        SCOPED_TRACE(onTarget ? "on the target" : "elsewhere");
        // Each round needs a game of its own, because the tap below completes the line. The loop
        // after this does the earlier steps until it comes to one that merely shows its target.
        const auto game = ComeToLine(LineCases()[QuestLine::UPGRADE_BUY_BUTTON]);
        while (!Pupil::AwaitStep(*game).showOnly) Pupil::DoStep(*game);
        ASSERT_EQ(Pupil::Overlay().ClickableObject(), &game->Get("UpgradesViewToggle"));
        ASSERT_FALSE(*PlayView::_upgradesViewVisible);

        game->Tap(game->PointOf(onTarget ? "UpgradesViewToggle" : "SpeechBox"));
        // Both taps complete the line, but just the one on the target is passed on to the button
        // under it. That is why the upgrades view ends up open in the first round and closed in
        // the second.
        EXPECT_TRUE(game->State().upgradeBuyButtonTutorialComplete);
        game->Wait(1s);
        EXPECT_EQ(*PlayView::_upgradesViewVisible, onTarget);
    }
}

TEST(TutorialOverlay, AShownBuyButtonOpensTheCheckoutAndTheBackKeyThenCancelsOnlyThat) {
    const auto game = ComeToLine(LineCases()[QuestLine::EGG_COOKER]);
    Pupil::AwaitStep(*game);
    game->Tap(game->PointOf("EggCookerRow/BuyButton"));
    game->Wait(0.5s);
    ASSERT_TRUE(game->Sees("No money is charged."));
    // The line counts as complete as soon as the checkout opens, whether or not the player goes on
    // to buy. Cancelling must then close the purchase sheet alone, leave the shop open beneath it
    // and record no purchase.
    EXPECT_TRUE(game->State().eggCookerTutorialComplete);

    game->Back();
    game->Wait(0.5s);
    EXPECT_FALSE(game->Find("PurchaseSheet"));
    EXPECT_THAT(game->Views(), testing::ElementsAre("PlayView", "ShopDialog"));
    EXPECT_FALSE(game->State().iapSaveData->IsEggCookerLevel1Purchased());
}

TEST(TutorialOverlay, BringsATargetBelowTheFoldOfAListIntoViewAndPointsAtIt) {
    // Both starter packs are on offer, and the wheel goes to the end of the deals.
    Driver game{Farm().WithHens(3).With([](GameState& state) {
        state.reachedSpinwheel = true;
        state.statistics.lifetimePlayTime = TimeSpan::FromMinutes(60);
    })};
    game.Wait(8s);
    game.Tap("ShopButton");
    game.Wait(1s);
    const SceneObject& wheel = game.Get("#SpinWheelButton");
    const ScrollView& list = *wheel.GetInParents<ScrollView>();
    // Guards the premise of the test: with the wheel in view from the start, the checks below
    // would pass without any scrolling.
    ASSERT_FALSE(list.Object().ScreenRect().Contains(wheel.ScreenRect().Centre())) << "the wheel is already in view";

    Forget(QuestLine::SPINWHEEL);
    // Starts the line with its last step alone, so that the shop opened above is already the right
    // place for it.
    Quests().StartQuestLine(QuestLine::SPINWHEEL, {&TutorialTable::Get().lines.at(QuestLine::SPINWHEEL).back()});
    Pupil::AwaitStep(game);
    game.Wait(0.5s);
    EXPECT_EQ(Pupil::Overlay().ClickableObject(), &wheel);
    // The intersection equals the wheel's own rectangle only if the list shows the whole wheel, so
    // a wheel cut off at the edge of the list fails here.
    EXPECT_EQ(list.Object().ScreenRect().Intersection(wheel.ScreenRect()), wheel.ScreenRect());
    SceneObject& fingertip = *Pupil::Overlay().handPointer->Object().FindChild("Fingertip");
    EXPECT_TRUE(game.IsVisible(fingertip));
    EXPECT_TRUE(wheel.ScreenRect().Contains(fingertip.ScreenPosition()));
}

TEST(TutorialOverlay, AStepThatSaysWhereThePanelGoesKeepsItInThatHalf) {
    using enum QuestData::ForcedPosition;
    Driver game{Farm().WithHens(3)};
    game.Wait(1s);
    const float middle = Screen::Size().y / 2;
    for (const auto forced : {TOP, BOTTOM}) {
        SCOPED_TRACE(forced == TOP ? "TOP" : "BOTTOM");
        // The target is at the bottom, and the farmer would otherwise stand clear of it above.
        QuestData step = TutorialTable::Get().lines.at(QuestLine::TASKS).front();
        // Changes a copy, which leaves the shared table as it was. The line is handed the address
        // of this copy, so the step has to be done before the loop's turn ends, as DoStep sees to
        // below.
        step.forcedPosition = forced;
        Forget(QuestLine::TASKS);
        Quests().StartQuestLine(QuestLine::TASKS, {&step});
        Pupil::AwaitStep(game);
        game.Wait(1s);
        const SceneObject& panel = *Pupil::Overlay().characterObject;
        const Rect box = panel.FindChild("SpeechBox")->ScreenRect();
        const SceneObject& farmer = *panel.FindChild("Farmer");
        // The panel's upper end is the farmer's head when he is shown and the top of the box when
        // he is not. Since y grows upwards, TOP is judged by the lower edge of the box and BOTTOM
        // by this value.
        const float top = farmer.IsActive() ? farmer.ScreenRect().max.y : box.max.y;
        if (forced == TOP) {
            EXPECT_GE(box.min.y, middle);
        } else if (forced == BOTTOM) {
            EXPECT_LE(top, middle);
        }
        Pupil::DoStep(game);
    }
}

TEST(QuestManager, ALineThatIsReplacedLeavesNoFlagBehind) {
    Driver game{Farm().WithHens(1)};
    for (const auto line : {QuestLine::NEW_EGG, QuestLine::CHICK_HUNT, QuestLine::EGG_COOKER}) Forget(line);

    // Three lines follow on each other, none of the first two being finished. The new egg's line
    // must take its running flag with it, and the chick hunt must give back the paused timers when
    // the egg cooker's line replaces it. Neither may be recorded as complete.
    ASSERT_TRUE(Quests().StartNewEggTutorial());
    Pupil::AwaitStep(game);
    Quests().StartChickHuntTutorial();
    Pupil::AwaitStep(game);
    EXPECT_FALSE(*QuestManager::newEggTutorialRunning);
    EXPECT_TRUE(*GameController::pauseTimers);

    Quests().StartEggCookerTutorial();
    Pupil::AwaitStep(game);
    EXPECT_FALSE(*GameController::pauseTimers);
    Pupil::FinishLine(game);
    EXPECT_TRUE(PlayView::IsOnTop());
    EXPECT_FALSE(game.State().newEggTutorialComplete || game.State().chickHuntTutorialComplete);
}

TEST(QuestManager, ANewSceneStartsWithNoFlagOfTheOld) {
    const auto game = ComeToLine(LineCases()[QuestLine::CHICK_HUNT]);
    ASSERT_TRUE(GameController::pauseTimers && TempMissionOverlay::isAnyMissionOverlayOpen);
    // Set by hand, as nothing in this scene would raise it. The flags are static, so the new scene
    // does not clear them merely by being built.
    QuestManager::delayedGoldenEggTutorial = true;
    game->Controller().StartPrestigeReset(false);
    game->Wait(1s);
    EXPECT_FALSE(*GameController::pauseTimers);
    EXPECT_FALSE(*QuestManager::delayedGoldenEggTutorial);
    EXPECT_TRUE(PlayView::IsOnTop());
}

TEST(QuestManager, ALineGoesOnThroughAPrestigeReset) {
    // Nothing starts this line again on a new farm, which has no kitchen.
    const auto game = ComeToLine(LineCases()[QuestLine::KITCHEN_SPECIAL_READY]);
    const QuestData& step = TutorialTable::Get().lines[QuestLine::KITCHEN_SPECIAL_READY].at(0);
    // Compares addresses and not titles, so it must be the very row of the table, both here and
    // again after the reset.
    ASSERT_EQ(&Pupil::AwaitStep(*game), &step);

    // The row says nothing of the start-up, and so the step may be shown again.
    game->Controller().StartPrestigeReset(false);
    game->Wait(1s);
    EXPECT_EQ(&Pupil::AwaitStep(*game), &step);
    Pupil::FinishLine(*game);
    EXPECT_TRUE(game->State().kitchenSpecialReadyTutorial);
}

TEST(QuestManager, ATapThatStartsAnotherLineCountsOnlyForItsOwn) {
    // The nest line's last step buys the level that wins a star, which starts the new egg's line.
    Driver game{FarmYetToLearn(QuestLine::NEST_UPGRADES).WithNestLevel(0, 24)};
    Pupil::DoStep(game);
    // Opened between the two steps, so that the purchase in the second one finds the new egg's
    // line ready to start. One tap then ends one line and begins another.
    Forget(QuestLine::NEW_EGG);
    Pupil::DoStep(game);

    // The first row must still be waiting. Had the tap counted for both lines, the new egg's line
    // would already be past it.
    EXPECT_EQ(&Pupil::AwaitStep(game), &TutorialTable::Get().lines[QuestLine::NEW_EGG].front());
    EXPECT_TRUE(game.State().nestUpgradesTutorialComplete);
    EXPECT_FALSE(*QuestManager::upgradeNestTutorialRunning);
}

TEST(QuestManager, AGoldenEggWaitsUntilTheFarmIsInView) {
    Driver game{FarmYetToLearn(QuestLine::GOLDEN_EGG)};
    game.Wait(0.5s);
    game.Tap("MenuButton");
    // The egg is laid while the menu covers the farm. A second later no step may be open, and
    // closing the menu is what lets the line begin.
    Lay({.golden = true});
    game.Wait(1s);
    EXPECT_FALSE(TutorialStepOverlay::IsOpen());

    game.Back();
    EXPECT_EQ(Pupil::AwaitStep(game).completesQuestLineIndex, QuestLine::GOLDEN_EGG);
}

TEST(QuestManager, AHeldBackSpecialEggWaitsForTheLastLinesReward) {
    const auto game = ComeToLine(LineCases()[QuestLine::NEW_EGG]);
    Forget(QuestLine::SPECIAL_EGG);
    // The new egg's line stays open and untouched while the special egg falls due, which raises
    // the flag for later. The limit is the spawn delay with 30 seconds to spare.
    game->WaitUntil([] { return *PlayView::startDelayedEggQuest; }, Game::Economy().specialEggSpawnDelay + 30);
    Pupil::FinishLine(*game);
    game->Wait(2s);
    EXPECT_FALSE(TutorialStepOverlay::IsOpen());

    // Finishing the line was not enough, as the check above shows: the special egg's line comes
    // once the reward has been collected.
    game->Tap("CollectButton");
    EXPECT_EQ(Pupil::AwaitStep(*game).completesQuestLineIndex, QuestLine::SPECIAL_EGG);
}

TEST(QuestManager, TheStovesLineReplacesAndCompletesTheOtherKitchenLines) {
    Driver game{Farm()};
    using enum QuestLine::Index;
    for (const auto line : {KITCHEN_UNLOCKED, KITCHEN_SPECIAL_READY, KITCHEN_SPECIAL_BLOCKED}) Forget(line);
    Quests().StartKitchenSpecialBlockedTutorial();
    Pupil::AwaitStep(game);
    // Starts while the blocked line is still on screen and takes its place. Finishing it must mark
    // the other two as complete as well, so that the request for the unlocked line further down
    // shows nothing.
    Quests().StartKitchenSpecialReadyTutorial();
    Pupil::FinishLine(game);
    EXPECT_TRUE(game.State().kitchenUnlockedTutorial && game.State().kitchenSpecialBlockedTutorial);

    Quests().StartKitchenUnlockedTutorial();
    game.Wait(1s);
    EXPECT_FALSE(TutorialStepOverlay::IsOpen());
}

TEST(TutorialTable, NamesEachFault) {
    const SimulatedDevice device;
    const std::string sound = ReadFile(AssetFolder::PathOf("data/tutorials.json")).value();
    const struct {
        std::string before, after, fault;
    } cases[] = {
        {R"("shopTutorial")", R"("shoopTutorial")", R"("shopTutorial" is missing)"},
        {R"("character": "wave")", R"("character": "dance")", R"(startTutorial row 0: there is no character "dance")"},
        {"*Tap SELL*", "*Tap SELL", "unpaired *"},
        {R"("focusObjectTag": "PhysicalEgg")", R"("focusObjectTag": "")", "needs a focus object to wait for"},
        {R"("openOnStartup": true)", R"("openOnStartup": false)", "the very first step"},
        {R"("openOnStartup": true)", R"("reward": {"amount": 1, "currency": "SOFT"})", "last step can have a reward"},
    };
    for (const auto& [before, after, fault] : cases) {
        std::string text = sound;
        // Changes the first match only. If the sound table no longer holds the text, find gives
        // npos and replace throws, so an outdated case fails instead of testing an unchanged
        // table.
        text.replace(text.find(before), before.size(), after);
        DataFolder::Write("tutorials.json", text);
        EXPECT_THAT(TutorialTable(DataFolder::PathOf(".")).faults, Contains(HasSubstr(fault)));
    }
    // The table as it stands must have no faults, which shows that those found above came from the
    // replacements.
    EXPECT_THAT(TutorialTable(AssetFolder::PathOf("data")).faults, IsEmpty());
}

}  // namespace
}  // namespace henvale
