/*
 * Checks how a daily quest expires, completes and pays out, using the record inside a running game
 * and moving the device clock by hand. Each test changes the first quest directly and then asks
 * the record what follows, so the record's own calls do the work that frames would otherwise
 * trigger.
 */
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "core/records/DailyQuestReward.h"
#include "drive/Driver.h"
#include "progression/daily/DailyQuestManager.h"
#include "support/Farm.h"

namespace henvale {
namespace {

/// The game's own record with its first quest just started. No frame is played, so only the test moves it on.
class QuestRecords : public testing::Test {
protected:
    QuestRecords() {
        record.ResetDailyQuests();
        record.CheckAndStartPossibleInactiveQuest();
    }

    void PassHours(double hours) { game.device.clock.Advance(TimeSpan::FromHours(hours)); }

    // Declared first so that the game is running before the references below are bound to its
    // state.
    Driver game{Farm()};
    const std::vector<DailyQuestData>& table = Game::Items().dailyQuests;
    DailyQuestSaveData& record = Game::State().dailyQuestData.value();
    DailyQuest& quest = record.dailyQuests[0];
};

TEST_F(QuestRecords, AnUnfinishedQuestIsRerolledAtTheFirstLoadAfterItsDay) {
    // The two waits add up to 24.01 hours, so the loads fall just before and just after a full
    // day.
    PassHours(23.99);
    record.LoadDailyQuestData(table);
    EXPECT_TRUE(quest.questActive);
    PassHours(0.02);
    record.LoadDailyQuestData(table);
    EXPECT_FALSE(quest.questActive);
    EXPECT_EQ(quest.TasksCompletedOutOfMaxAsString(), "0/3");
}

TEST_F(QuestRecords, AWaitingRewardBlocksTheNextQuestAndALastingOneDoesNot) {
    for (Task& task : quest.tasks) {
        // Checked before each task is filled, so the quest must stay incomplete until its last
        // task is done.
        EXPECT_FALSE(quest.questComplete);
        task.AddToProgress(task.numLevels);
    }
    ASSERT_TRUE(quest.questComplete);
    EXPECT_FALSE(record.CheckAndStartPossibleInactiveQuest());

    quest.SetAsRewardGiven();
    EXPECT_TRUE(record.CheckAndStartPossibleInactiveQuest());
    EXPECT_TRUE(record.dailyQuests[1].questActive);
}

TEST_F(QuestRecords, AnAdTriplesTheBoostAndItsEndRetiresTheQuest) {
    quest.SetAsComplete();
    // Set before the reward is given, so that the running boost as well as the title covers 36
    // hours, three times 12.
    quest.rewardedAdWatched = true;
    quest.SetAsRewardGiven();
    DailyQuestReward reward(table[0], quest);
    reward.UpdateRevealTitle();
    EXPECT_EQ(reward.rewardRevealTitle, "Hatch speed increased for ALL chickens!\nDuration: 36h");

    PassHours(35.9);
    EXPECT_TRUE(record.IsDailyQuestRewardActive());
    EXPECT_TRUE(*DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE);
    PassHours(0.2);
    // This call notices that the boost has ended, so the shared flag and the quest are read after
    // it.
    EXPECT_FALSE(record.IsDailyQuestRewardActive());
    EXPECT_FALSE(*DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE);
    EXPECT_FALSE(quest.questActive);
}

}  // namespace

}  // namespace henvale
