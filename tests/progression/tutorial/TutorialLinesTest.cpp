/*
 * Takes every tutorial line through the same three trials: played by touch at two screen heights,
 * quit and restarted before each of its steps, and started on a farm with all rooms but no hens.
 * The line's number is the test parameter and picks both its LineCase and its rows in
 * TutorialTable, so those two must stay in the same order. A separate test ends the new egg's line
 * with different things in the nest.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "farm/play/PlayView.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "progression/tutorial/LineCases.h"
#include "progression/tutorial/TutorialTable.h"
#include "support/Pupil.h"

namespace henvale {
namespace {

using testing::IsEmpty;

class EveryLine : public testing::TestWithParam<int> {
protected:
    static const LineCase& Case() { return LineCases().at(GetParam()); }
    static const std::vector<QuestData>& Steps() { return TutorialTable::Get().lines.at(GetParam()); }
};

void ExpectStepIsClear(const QuestData& step) {
    const TutorialStepOverlay& overlay = Pupil::Overlay();
    EXPECT_EQ(overlay.itemTitle->FittedFontSize(), overlay.itemTitle->fontSize);
    // The title has to fit at its full size, while the description may shrink by up to 3: text set
    // at 30 may be fitted at 27 but not at 26.
    EXPECT_GE(overlay.itemDescription->FittedFontSize(), overlay.itemDescription->fontSize - 3);
    // A step that names neither an object nor a tag has no target, so there is nothing that the
    // panel could cover.
    if (step.focusObjectName.empty() && step.focusObjectTag.empty()) return;

    // A failed ASSERT leaves this function but not the test that called it, so the rectangle below
    // is never taken from a null target.
    ASSERT_TRUE(overlay.ClickableObject()) << "the target is missing";
    const Rect target = overlay.ClickableObject()->ScreenRect();
    EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(target.Centre())));
    EXPECT_FALSE(target.IsEmpty());
    for (const char* part : {"SpeechBox", "Farmer"}) {
        const SceneObject& shown = *overlay.characterObject->FindChild(part);
        EXPECT_TRUE(!shown.IsActive() || shown.ScreenRect().Intersection(target).IsEmpty())
            << part << " covers the target";
    }
}

void ExpectNoTutorialFlags() {
    EXPECT_FALSE(TutorialStepOverlay::IsOpen());
    EXPECT_FALSE(QuestManager::startTutorialRunning || QuestManager::newEggTutorialRunning ||
                 QuestManager::upgradeNestTutorialRunning || QuestManager::kitchenSpecialReadyTutorialRunning);
}

TEST_P(EveryLine, IsPlayedByTouch) {
    // Catches a case added or moved out of order, which would otherwise play one line against the
    // rows of another.
    ASSERT_EQ(Case().line, GetParam());
    for (const float height : {Screen::DESIGN_SIZE.y, Screen::MAX_HEIGHT}) {
        const auto game = ComeToLine(Case(), {.windowSize = {Screen::DESIGN_SIZE.x, height}});
        for (const QuestData& step : Steps()) {
            SCOPED_TRACE(fmt::format("{} at height {}", step.title, height));
            ASSERT_EQ(Pupil::AwaitStep(*game).title, step.title);
            game->Wait(0.3s);
            if (const char* folder = std::getenv("HENVALE_TUTORIAL_SHOTS")) {
                game->Shot(fmt::format("{}/{}-{:02}-{}.png", folder, height, GetParam(), &step - Steps().data()));
            }
            ExpectStepIsClear(step);
            Pupil::DoStep(*game);
        }
        EXPECT_TRUE(QuestManager::Instance()->IsQuestLineComplete(GetParam()));
        ExpectNoTutorialFlags();
        if (Case().outcome) game->WaitUntil([&] { return Case().outcome(*game); }, 2s, "the line's outcome");
        EXPECT_THAT(game->Errors(), IsEmpty());
    }
}

TEST_P(EveryLine, CanBeQuitAtAnyStep) {
    // Stops short of the full count, so the line is never complete when the game restarts: a line
    // of three steps is quit after 0, 1 and 2 of them, each time in a new game.
    for (int stepsDone = 0; stepsDone < Count(Steps()); ++stepsDone) {
        SCOPED_TRACE(Steps()[stepsDone].title);
        const auto game = ComeToLine(Case());
        for (int step = 0; step < stepsDone; ++step) Pupil::DoStep(*game);
        game->Restart();

        // A line whose trigger still holds starts over.
        game->Wait(2s);
        if (TutorialStepOverlay::IsOpen()) {
            EXPECT_EQ(Pupil::AwaitStep(*game).title, Steps().front().title);
            Pupil::FinishLine(*game);
        } else {
            EXPECT_TRUE(PlayView::IsOnTop());
            // If the line does not come back, the player must not be left behind an invisible
            // overlay, so the farm has to be on top and take touches.
            EXPECT_TRUE(game->CanTouch("SellAllButton"));
        }
        ExpectNoTutorialFlags();
        EXPECT_FALSE(*GameController::pauseTimers);
        EXPECT_THAT(game->Errors(), IsEmpty());
    }
}

TEST_P(EveryLine, EndsWithoutMoneyOrHensInTheLastRoom) {
    // These two wait for a hen, and start only where there is a nest for her.
    if (GetParam() == QuestLine::START || GetParam() == QuestLine::NEW_EGG) return;
    Driver game{Farm().WithRooms(Room::ROOM_COUNT)};
    game.Wait(0.5s);
    game.Tap("Room6");
    game.State().*QuestLine::Find(GetParam())->complete = false;
    // Started by hand, as a bare farm need not meet the line's own trigger. The steps then have to
    // work without hens, and no purchase may push either currency below zero.
    QuestManager::Instance()->StartLine(Case().line);

    Pupil::FinishLine(game);
    ExpectNoTutorialFlags();
    EXPECT_GE(game.Money(), 0);
    EXPECT_GE(game.Money(Currency::HARD), 0);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tutorial, EveryLine, testing::Range<int>(0, QuestLine::COUNT),
                         [](const auto& line) { return std::string(QuestLine::Find(line.param)->name); });

TEST(NewEggLine, EndsWhateverIsInTheNestThatSpentTheLastCoin) {
    constexpr int ROOM = 1;
    // An empty nest, one with an egg and one with a sleeping hen. In each case the line must end
    // with an item of chickDataIndex 1 in that nest.
    const std::function<void(Farm&)> contents[] = {
        [](Farm&) {},
        [](Farm& farm) { farm.WithEgg(8, ChickType::WHITE, ROOM); },
        [](Farm& farm) {
            farm.WithHen(8, ChickType::WHITE, ROOM).With([](GameState& state) {
                state.rooms[ROOM].itemSlots[8].item()->state.sleeping = true;
            });
        },
    };
    for (const auto& fill : contents) {
        Farm farm = FarmYetToLearn(QuestLine::NEW_EGG).WithRooms(2).WithNestLevel(8, 24, ROOM);
        farm.With([](GameState& state) { state.reachedUpgradeBuyButton = state.roomsTutorialComplete = false; });
        farm.With([](GameState& state) { state.reachedRoomBrowser = true; });
        fill(farm);
        Driver game{farm};
        game.Controller().StartProgressionMilestoneCooldown();
        for (const char* button : {"Room1", "UpgradesViewToggle"}) {
            game.Wait(0.5s);
            game.Tap(button);
        }
        // Exactly the price of the next level, set just before the purchase, so that the tap on
        // the nest leaves nothing over for the egg that the line asks for.
        game.State().softMoneyAmount = game.Slot(8, ROOM).GetNextLevelPrice();
        game.Wait(0.6s);
        game.Tap("Nest8");

        Pupil::FinishLine(game);
        ASSERT_TRUE(game.Slot(8, ROOM).item());
        EXPECT_EQ(game.Slot(8, ROOM).item()->chickDataIndex, 1);
        EXPECT_GE(game.Money(), 0);
    }
}

}  // namespace
}  // namespace henvale
