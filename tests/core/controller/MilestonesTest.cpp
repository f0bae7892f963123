/*
 * Plays a simulated farm to check when progression milestones are reached, how their cooldown
 * restarts and what is reported for an unknown name.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "progression/tutorial/QuestManager.h"
#include "support/Farm.h"

namespace henvale {
namespace {

TEST(Milestones, NestUpgradesNeedAFullBarnAndElevenTaps) {
    Driver game{Farm().WithHens(9)};
    game.Wait(1s);
    game.State().reachedNestUpgrades = game.State().nestUpgradesTutorialComplete = false;
    // One tap short of the eleven, so a second of play must not reach the milestone.
    game.State().statistics.lifetimeTaps = 10;
    game.Wait(1s);
    EXPECT_FALSE(game.State().reachedNestUpgrades);

    game.State().statistics.lifetimeTaps = 11;
    game.Wait(1.5s);
    EXPECT_TRUE(game.State().reachedNestUpgrades);
    EXPECT_TRUE(*QuestManager::tutorialRunning);
    EXPECT_EQ(game.Events("Progress:ProgressionMilestoneReached:reachedNestUpgrades").size(), 1U);
}

TEST(Milestones, TheCooldownCountsFromItsLastStart) {
    Driver game{Farm().With([](GameState& s) { s.reachedTasks = false; })};
    game.Controller().StartProgressionMilestoneCooldown();
    game.Wait(20s);
    game.Controller().StartProgressionMilestoneCooldown();
    // The tolerance tells the two starts apart: counted from the first, the wait would be about
    // twenty seconds shorter.
    EXPECT_NEAR(game.WaitUntil([&] { return game.State().reachedTasks; }, 40s), 30.5, 1.5);
}

TEST(Milestones, AnUnknownNameIsReportedAsSuch) {
    const Driver game{Farm()};
    game.Controller().SetProgressionMilestoneReached("reachedMoon");
    EXPECT_EQ(game.Events("Progress:ProgressionMilestoneReached:reachedMoon(name not found)").size(), 1U);
}

}  // namespace
}  // namespace henvale
