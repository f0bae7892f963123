/*
 * Checks tasks from both ends: the manager's counting and formatting, and the dialog's rows,
 * collect buttons and marker on the bottom menu. Chores done by touch complete tasks whose rewards
 * are then collected row by row, while other tests push progress straight into the manager. The
 * rows are fetched afresh after a collection because it changes the list.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/controls/Button.h"
#include "progression/tasks/TaskListItemBehavior.h"
#include "progression/tasks/TaskManager.h"
#include "support/Chores.h"
#include "ui/hud/BottomMenu.h"

namespace henvale {
namespace {

using TaskType = TaskData::TaskType;
using testing::ElementsAre;

bool TasksAreMarked() {
    return BottomMenu::Instance()->IsNotificationMarkerActive(BottomMenu::BottomMenuButtons::TASKS);
}

std::vector<TaskListItemBehavior*> Rows(const Driver& game) {
    return game.Get("TasksDialog").GetAllInChildren<TaskListItemBehavior>();
}

TEST(Tasks, CountsAreShortened) {
    // Values below a million stay in thousands even when rounding fills them up: 999,999 is
    // 999.999 thousand, which rounds to 1,000.0k and does not turn into 1.0M.
    const std::pair<int, const char*> cases[] = {
        {999, "999"}, {1000, "1.0k"}, {999'999, "1,000.0k"}, {1'500'000, "1.5M"}, {2'000'000'000, "2.0B"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(TaskManager::TaskIntegerFormat(count), text);
}

TEST(Tasks, OneOfEachTypeIsCompletedAndCollectedByTouch) {
    Driver game{FarmForChores()};
    for (int round = 0; round < 8; ++round) DoChores(game, round);
    TapAndSettle(game, "Nest8");
    game.ScrollTo("EggRow0/BuyButton");
    TapAndSettle(game, "EggRow0/BuyButton");
    TapAndSettle(game, "NextRoomButton");
    TapAndSettle(game, "BuyRoomSoftButton");
    game.Wait(3s);
    EXPECT_TRUE(TasksAreMarked());

    TapAndSettle(game, "TasksButton");
    std::set<TaskType> collected;
    // Looks at the first row again after each collection and stops at one that is unfinished, so
    // completed tasks must stand at the front.
    for (const TaskListItemBehavior* row = Rows(game).front(); row->task->taskComplete; row = Rows(game).front()) {
        const TaskData& task = *row->item;
        const float before = game.Money(task.rewardValue.currency);
        EXPECT_EQ(row->collectButton->Object().tag, "TaskReadyToCollect");
        TapAndSettle(game, row->collectButton);
        EXPECT_EQ(game.Money(task.rewardValue.currency), before + task.rewardValue.amount);
        collected.insert(task.taskType);
    }
    // The set drops repeats, so this means seven different types. Seven rows remain, as a
    // collected task gives its place to another.
    EXPECT_EQ(collected.size(), 7);
    EXPECT_EQ(Rows(game).size(), 7);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(Tasks, AnUnfinishedTaskPaysNothingAndTheOpenListLightsNoMarker) {
    Driver game{Farm()};
    game.Wait(0.5s);
    TapAndSettle(game, "TasksButton");
    TapAndSettle(game, Rows(game).front()->collectButton);
    EXPECT_TRUE(game.Sees("Not finished yet!"));
    EXPECT_EQ(game.Money(Currency::HARD), 0);

    // Far enough to complete the task. With the list open the player can see that already, so the
    // marker stays off; the same step after closing it lights the marker.
    TaskManager::Instance()->AddToLatestTaskProgress(TaskType::ROASTS, 1000);
    EXPECT_FALSE(TasksAreMarked());
    TapAndSettle(game, "#TasksExitButton");
    TaskManager::Instance()->AddToLatestTaskProgress(TaskType::EGG_SALES, 1000);
    EXPECT_TRUE(TasksAreMarked());
}

TEST(Tasks, AnEggCountsForItsColourButIsNotAChickenInItsRoom) {
    Driver game{
        Farm().WithRooms(3).WithEgg(0, ChickType::RED).WithHen(5, ChickType::GOLDEN).WithHen(7, ChickType::RED, 2)};
    const TaskManager& tasks = *TaskManager::Instance();
    const Room* barn = &game.State().rooms[0];
    // The red egg counts here and among the red ones, giving 1 egg + 2 hens = 3 and 1 egg + 1 hen
    // = 2.
    EXPECT_EQ(tasks.CountChickens(), 3);
    EXPECT_EQ(tasks.CountRedChickens(), 2);
    EXPECT_EQ(tasks.CountGoldenChickens(), 1);
    EXPECT_EQ(tasks.CountSilverChickens(), 0);
    // With the flag set the egg in nest 0 counts beside the golden hen; without it just the hen in
    // nest 5 is left.
    EXPECT_EQ(TaskManager::RoomChickenCount(barn, true), 2);
    EXPECT_EQ(TaskManager::RoomChickenCount(barn, false), 1);
    EXPECT_THAT(TaskManager::GetAllChickenIndexesFromRoom(barn), ElementsAre(5));
    EXPECT_EQ(tasks.GetRandomChickenIndexFromLaboratory(2), 7);
    // A search that finds no chicken answers -1, which callers must not use as a nest index.
    EXPECT_EQ(tasks.GetRandomChickenIndexFromLaboratory(0), -1);
}

}  // namespace
}  // namespace henvale
