/*
 * Checks which task of each type is current, how progress is credited to it, how a loaded list is
 * matched to a changed table, and how the daily gift repeats. Each test fills a small table,
 * builds a record from it and then marks rewards as collected. GetLatestTasks has to run after
 * that, since it picks the next current tasks.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/controller/Game.h"
#include "drive/Driver.h"
#include "platform/services/Notifications.h"
#include "support/Farm.h"

namespace henvale {
namespace {

using Type = TaskData::TaskType;
using Specification = TaskData::TaskSpecification;

/// A record of its own, on a small table, inside a running game.
class TaskRecords : public testing::Test {
protected:
    // The gift row takes id 0, so the rows a test adds are numbered from 1.
    TaskRecords() { AddRow(Type::DAILY_GIFT, 1); }

    void AddRow(Type type, int target, int order = 0, Specification specification = Specification::NONE) {
        table.push_back({.numLevels = target,
                         .taskType = type,
                         .taskSpecification = specification,
                         .taskId = Count(table),
                         .orderInTaskStack = order});
    }

    Driver game{Farm()};
    std::vector<TaskData> table;
};

TEST_F(TaskRecords, TheLowestUncollectedOrderIsCurrent) {
    for (const int order : {1, 0, 0, TaskData::NEVER_CURRENT_ORDER}) AddRow(Type::GOLD, 10, order);
    TaskSaveData record(table);
    // Rows 2 and 3 share order 0 and go by position, then row 1 with order 1 follows. Row 4 is not
    // picked even when it is the last one left.
    for (const int id : {2, 3, 1}) {
        ASSERT_EQ(record.GetLatestTask(Type::GOLD)->taskId, id);
        record.tasks[id].taskRewardCollected = true;
        record.GetLatestTasks(table);
    }
    EXPECT_EQ(record.GetLatestTask(Type::GOLD), nullptr);
    EXPECT_EQ(record.latestTasks.size(), 8U);
}

TEST_F(TaskRecords, ProgressSaturatesAndACountCanFallBack) {
    AddRow(Type::GOLD, 2'000'000'000);
    AddRow(Type::ROOM, 2);
    TaskSaveData record(table);
    record.AddToLatestTaskProgress(Type::GOLD, 1'500'000'000);
    // The plain sum would be about 3.6 billion, past INT_MAX, and a wrapped negative total would
    // leave the task incomplete.
    record.AddToLatestTaskProgress(Type::GOLD, INT_MAX);
    EXPECT_TRUE(record.tasks[1].taskComplete);
    EXPECT_EQ(record.tasks[1].title, "Gain 2.0B gold");

    EXPECT_TRUE(record.tasks[2].SetProgress(2, true));
    EXPECT_FALSE(record.tasks[2].SetProgress(1, true));
}

TEST_F(TaskRecords, ABoughtHenCountsForItsColourOrForAny) {
    AddRow(Type::BUY_CHICKEN, 5, 0, Specification::GOLDEN);
    AddRow(Type::BUY_CHICKEN, 5, 1);
    TaskSaveData record(table);
    // Each pass buys one silver and one golden hen. Task 1 counts just the golden one; task 2
    // counts both, but only from the second pass, when it has become current, so it ends at 2 and
    // not 4.
    for (const int id : {1, 2}) {
        record.AddToChickenProgress(1, static_cast<int>(ChickType::SILVER));
        record.AddToChickenProgress(1, static_cast<int>(ChickType::GOLDEN));
        record.tasks[id].taskRewardCollected = true;
        record.GetLatestTasks(table);
    }
    EXPECT_EQ(record.tasks[1].currentLevel, 1);
    EXPECT_EQ(record.tasks[2].currentLevel, 2);
}

TEST_F(TaskRecords, ALoadedListIsFittedToTheTable) {
    AddRow(Type::ROASTS, 5);
    TaskSaveData record(table);
    // Id 9 does not match the row at this index, so the progress of 3 is dropped, while the
    // collected flag stays and lets the new row become current.
    record.tasks[1].taskId = 9;
    record.tasks[1].currentLevel = 3;
    record.tasks[1].taskRewardCollected = true;
    AddRow(Type::ROASTS, 8, 1);
    record.CheckForNewTasks(table);
    EXPECT_EQ(record.tasks[1].currentLevel, 0);
    EXPECT_TRUE(record.tasks[1].taskRewardCollected);
    EXPECT_EQ(record.GetLatestTask(Type::ROASTS)->title, "Get 8 roasts");

    table.resize(1);
    record.CheckForNewTasks(table);
    EXPECT_EQ(record.GetTasksCount(), 1);
}

TEST_F(TaskRecords, TheGiftComesRoundJustUnderDailyInACycleOfSeven) {
    TaskSaveData record(table);
    EXPECT_EQ(record.CheckDailyGiftTime(), "23:30:00");
    EXPECT_EQ(Notifications::Get().Find(GameController::NOTIFICATION_ID_DAILY_GIFT).value().due,
              record.nextDailyGiftDateTime);
    for (int day = 0; day < 7; ++day) {
        // The wait is 23.5 hours, so 23.6 is just enough for the gift to be ready.
        game.device.clock.Advance(TimeSpan::FromHours(23.6));
        EXPECT_EQ(record.CheckDailyGiftTime(), "Ready");
        EXPECT_FALSE(record.IsAnyTaskComplete(true));
        EXPECT_EQ(record.DailyGiftDayDone(true), day);
        record.SetNextDailyGiftTime();
        EXPECT_FALSE(record.IsDailyGiftReady());
    }
    // After day index 6 the count returns to 0 and the mark on the first day is cleared.
    EXPECT_EQ(record.DailyGiftDayDone(false), 0);
    EXPECT_FALSE(record.dailyGiftDays[0]);
}

}  // namespace

}  // namespace henvale
