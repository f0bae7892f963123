/*
 * Checks how a mission's level sets its goal, how a win moves the saved level and the highest
 * level reached, and how the start dialog lets the player pick a level. Each test starts a game,
 * then calls the mission manager directly or opens the dialog and taps it. Results are read from
 * the saved mission data, from static state on the overlay and the manager, and from what the
 * screen shows.
 */
#include <gmock/gmock.h>

#include "core/controller/GameController.h"
#include "drive/Driver.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Button.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlay.h"
#include "support/Farm.h"

namespace henvale {
namespace {

constexpr int HYPERACTIVE = TempMissionData::HYPERACTIVE_MISSION_INDEX;
constexpr int HUNT = TempMissionData::CHICKHUNT_MISSION_INDEX;
constexpr int BOOM = TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX;

Farm AtHuntLevel(int level, int maxLevel) {
    return Farm().WithHens(3).With([=](GameState& state) {
        state.missionData = MissionSaveData{.chickHuntCurrentLevel = level, .chickHuntMaxLevelReached = maxLevel};
    });
}

void OpenHuntDialog(Driver& game) {
    StartMissionDialog::SetItem(&game.Controller().GetTempMissions().at(HUNT));
    StartMissionDialog::Show();
    game.Wait(0.5s);
}

TEST(MissionLevels, GoalsClimbWithTheLevel) {
    Driver game{Farm()};
    MissionManager& missions = *MissionManager::Instance();
    // The goals fit a steady climb cut down to whole numbers. BOOM gains 4/3 a level, so level 3
    // is 15 + 2.67, cut to 17, and level 4 is exactly 19. HUNT gains 1.25, so level 4 is 9 + 3.75,
    // cut to 12, and level 5 is 14.
    const struct {
        int mission, level, goal;
    } cases[] = {{HYPERACTIVE, 1, 100}, {HYPERACTIVE, 25, 1300}, {BOOM, 1, 15}, {BOOM, 3, 17},
                 {BOOM, 4, 19},         {BOOM, 25, 47},          {HUNT, 1, 9},  {HUNT, 4, 12},
                 {HUNT, 5, 14},         {HUNT, 25, 39}};
    for (const auto& [mission, level, goal] : cases) {
        missions.SetLevel(level, mission);
        // The plain goal of the next row follows a doubled one, so a doubling that stuck would
        // show.
        for (const bool doubled : {false, true}) {
            missions.SetupNewMission(mission, doubled);
            EXPECT_EQ(*TempMissionOverlay::SCORE_TO_REACH_NEXT_LEVEL, doubled ? 2 * goal : goal)
                << mission << " " << level;
        }
    }
}

TEST(MissionLevels, AWinMovesOnAndNeverLocksALevelAgain) {
    Driver game{Farm()};
    // Level 1 needs 9 hits, so 8 is a loss. Winning level 3 again leaves the maximum of 5 alone.
    // Level 25 is the last: the level stays, and a maximum of 26 records that it was beaten.
    const struct {
        int level, maxLevel, score;
        bool won;
        int nextLevel, nextMaxLevel;
    } cases[] = {{1, 1, 8, false, 1, 1},
                 {1, 1, 9, true, 2, 2},
                 {3, 5, 11, true, 4, 5},
                 {25, 25, 39, true, 25, 26},
                 {25, 26, 39, true, 25, 26}};
    for (const auto& c : cases) {
        MissionSaveData& saved = game.State().missionData.emplace();
        saved.chickHuntCurrentLevel = c.level;
        saved.chickHuntMaxLevelReached = c.maxLevel;
        EXPECT_EQ(MissionManager::Instance()->CheckForLevelUp(HUNT, c.score, c.level, false), c.won);
        EXPECT_EQ(saved.chickHuntCurrentLevel, c.nextLevel);
        EXPECT_EQ(saved.chickHuntMaxLevelReached, c.nextMaxLevel);
    }
}

TEST(MissionLevels, ALevelBeyondTheLadderBecomesTheLastAndAnUnknownMissionIsRefused) {
    Driver game{AtHuntLevel(30, 2)};
    MissionManager& missions = *MissionManager::Instance();
    missions.SetupNewMission(HUNT, false);
    EXPECT_EQ(missions.ChickHuntCurrentLevel(), 25);
    EXPECT_TRUE(*MissionManager::alreadyBeatCurrentLevel);

    // A score of 9999 is above all the goals listed here, so the refusal must come from the index.
    EXPECT_FALSE(missions.CheckForLevelUp(3, 9999, 1, false));
    EXPECT_TRUE(game.Logged("missionIndex 3 has not been set"));
}

TEST(StartMissionDialog, PicksAmongTheUnlockedLevels) {
    Driver game{AtHuntLevel(24, 25)};
    OpenHuntDialog(game);
    EXPECT_FALSE(game.Get<Button>("BuyTimeButton").interactable);
    game.Tap("NextLevelButton");
    EXPECT_TRUE(game.Sees("LEVEL 25 (FINAL)"));
    EXPECT_TRUE(game.Sees("Goal: 39"));
    EXPECT_FALSE(game.IsVisible("NextLevelButton"));
    // From 24 the level goes up to 25 and twice down to 23, and it is saved without a run being
    // started.
    game.Tap("PreviousLevelButton");
    game.Tap("PreviousLevelButton");
    EXPECT_EQ(game.State().missionData->chickHuntCurrentLevel, 23);
}

TEST(StartMissionDialog, DismissingItFreesTheRoomButtons) {
    Driver game{AtHuntLevel(1, 1)};
    OpenHuntDialog(game);
    EXPECT_TRUE(*PlayView::disableRoomAndUpgradeButtons);
    // The flag is static, so a dialog that left it set would keep the farm's navigation dead. The
    // taps below prove the buttons themselves, not just the flag.
    game.Back();
    game.Wait(0.5s);
    game.Tap("UpgradesViewToggle");
    EXPECT_TRUE(*PlayView::_upgradesViewVisible);
    game.Tap("NextRoomButton");
    EXPECT_EQ(game.Controller().RoomIndex(), 1);
}

TEST(StartMissionDialog, ClosesAMenuAndStays) {
    Driver game{AtHuntLevel(1, 1)};
    game.Wait(0.5s);
    game.Tap("MenuButton");
    ASSERT_TRUE(game.IsOpen("MenuDialog"));
    OpenHuntDialog(game);
    EXPECT_THAT(game.Views(), testing::ElementsAre("PlayView", "StartMissionDialog"));
}

}  // namespace
}  // namespace henvale
