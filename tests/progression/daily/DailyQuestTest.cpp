/*
 * Works through the two daily quests and checks their boosts, their order and the progress on
 * screen. One test plays by touch, doing chores until a quest is complete and then collecting; the
 * other changes the tasks in the game state directly and reads the button and the dialog.
 */
#include <gmock/gmock.h>

#include "farm/nest/ItemSlotBehaviour.h"
#include "platform/controls/Slider.h"
#include "progression/daily/DailyQuestItem.h"
#include "progression/daily/QuestTaskProgressItemBehavior.h"
#include "support/Chores.h"

namespace henvale {
namespace {

// Returns the live entry in the game state, so a change made through it changes the game.
DailyQuest& Quest(const Driver& game, int id) {
    return game.State().dailyQuestData->dailyQuests.at(id);
}

// Divides the nest's speed by the plain speed worked out for the same slot, so 1 means no boost
// whatever the nest holds.
float LayingSpeedUp(const Driver& game) {
    const ItemSlot& nest = game.Slot(0);
    return nest.GetLayEggSpeed() / nest.itemSlotBehaviour->isc.CalculateLayEggSpeed(nest);
}

void FinishAndCollect(Driver& game, int id, Video video) {
    // Bounded, so a quest that cannot be finished fails the test instead of hanging it.
    for (int round = 0; round < 100 && !Quest(game, id).questComplete; ++round) DoChores(game, round);
    game.WaitFor("DailyQuestItem/Marker");
    TapAndSettle(game, "DailyQuestItem");
    game.Tap("DailyQuestDialog/CollectButton");
    CollectShownReward(game, video);
    game.Wait(1s);
}

TEST(DailyQuest, BothQuestsAreFinishedByTouchAndTheirBoostsTakeEffect) {
    Driver game{FarmForChores()};
    FinishAndCollect(game, 0, Video::WITHOUT);
    EXPECT_FLOAT_EQ(LayingSpeedUp(game), 1.5f);
    // The second quest opens once the first has been collected.
    EXPECT_TRUE(Quest(game, 1).questActive);

    FinishAndCollect(game, 1, Video::WITH);
    EXPECT_FALSE(game.IsVisible("DailyQuestItem/Card"));
    const float boostSeconds = Game::Items().dailyQuests[1].rewardEffectTime * 3600;
    // The video triples the time of the boost, which is given in hours.
    EXPECT_EQ(game.State().dailyQuestData->questRewardChickenAwakeSecondsLeft, 3 * boostSeconds);

    // Once both have run out, the first starts again.
    game.Background(13h);
    game.Wait(2s);
    EXPECT_FLOAT_EQ(LayingSpeedUp(game), 1);
    EXPECT_LT(game.State().dailyQuestData->questRewardChickenAwakeSecondsLeft, boostSeconds);
    EXPECT_TRUE(Quest(game, 0).questActive && !Quest(game, 0).questComplete);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(DailyQuest, TheButtonAndTheDialogShowTheProgress) {
    Driver game{Farm()};
    game.Wait(2s);
    std::vector<Task>& tasks = Quest(game, 0).tasks;
    // Adds all the levels at once, which completes the task.
    tasks[0].AddToProgress(tasks[0].numLevels);
    tasks[1].numLevels = 8;
    tasks[1].AddToProgress(1);
    std::vector<float> bars;
    for (const auto& bar : DailyQuestItem::Instance()->taskProgressItems) bars.push_back(bar->progressSlider->Value());
    // One of 8 is 12.5 percent, shown as 12. No frame runs in between, so the bars follow the
    // tasks at once.
    EXPECT_THAT(bars, testing::ElementsAre(100, 12, 0));
    EXPECT_EQ(game.TextOf("DailyQuestItem/Counter"), "1/3");

    TapAndSettle(game, "DailyQuestItem");
    EXPECT_TRUE(game.Sees("1/3 COMPLETED"));
    EXPECT_FALSE(game.IsVisible("DailyQuestDialog/CollectButton"));
    const SceneObject& list = game.Get("DailyQuestDialog/List");
    EXPECT_THAT(game.TextOf(list.Child(0)), testing::HasSubstr("1 / 8"));
    // The finished task was first in the quest but is last in the list, behind those still to do.
    EXPECT_THAT(game.TextOf(list.Child(2)), testing::HasSubstr("COMPLETE"));
}

}  // namespace
}  // namespace henvale
