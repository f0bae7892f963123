/*
 * Checks nest upgrade prices, a hen's offline earnings and a spin wheel reward against a started
 * game, which supplies the item tables and the state they read. Static fields on ItemSlot and
 * ChickItem carry settings and results between calls, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "core/controller/Game.h"
#include "core/data/SpinWheelItemData.h"
#include "core/records/AbilityReward.h"
#include "drive/Driver.h"
#include "support/Farm.h"

namespace henvale {
namespace {

TEST(NestUpgrades, APurchaseStopsAtTheNextMilestone) {
    const Driver game{Farm()};
    struct Case {
        int level, stars, step, levelsBought;
    };
    // With a milestone at level 25, level 1 has 24 levels to go: a step of 25 buys 24, and a step
    // of 5 fits whole. From 24 only one level is left, and at 800 with ten stars nothing is for
    // sale.
    for (const Case c : {Case{1, 0, 25, 24}, Case{1, 0, 5, 5}, Case{24, 0, 5, 1}, Case{800, 10, 5, 0}}) {
        ItemSlot nest{.upgradeLevel = c.level, .starLevel = c.stars};
        ItemSlot::UPGRADE_LEVEL_INCREMENT = c.step;
        // Asking for the price also works out the increment, so it has to come before the check on
        // the next line.
        EXPECT_EQ(nest.GetNextLevelPrice().amount > 0, c.levelsBought > 0);
        EXPECT_EQ(nest.upgradeLevelIncrementForNextUpgrade, c.levelsBought);
    }

    // The static step is still 5 here, yet 26 buys the single level to 25. The next milestone is
    // then 50, which is 25 levels on.
    ItemSlot nest{.upgradeLevel = 24};
    EXPECT_EQ(nest.GetNextLevelPrice().amount, 26);
    EXPECT_TRUE(nest.OnUpgradeLevel(0, 26));
    EXPECT_EQ(nest.GetNextMilestone(), 50);
    EXPECT_EQ(nest.GetTotalMilestoneProgressNeeded(), 25);
}

TEST(OfflineProfit, AHenEarnsWhileAwakeAndThenOnBankedTime) {
    const Driver game{Farm().WithHen(0)};
    Room& barn = Game::State().rooms[0];
    ChickItem& hen = *barn.itemSlots[0].item();
    const float awake = hen.type->sleepDelayMinutes * 60;
    const float perSecond = hen.type->eggValue.amount / hen.type->layEggFreq;
    const auto earned = [&](float tappedAgo, float away, float banked) {
        // Moving the last tap back makes the hen start the absence with part of her waking time
        // already spent.
        hen.state.lastTapTime = Game::State().lastPlayTime.AddSeconds(-tappedAgo);
        return hen.SimulateProfitsDuringTime(barn.itemSlots[0], TimeSpan::FromSeconds(away), false, false, barn, banked)
            .amount;
    };
    EXPECT_FLOAT_EQ(earned(0, 50, 0), 50 * perSecond);
    // Tapped 100 seconds short of falling asleep, she earns for 100 of the 1000 seconds away.
    EXPECT_FLOAT_EQ(earned(awake - 100, 1000, 0), 100 * perSecond);
    EXPECT_FLOAT_EQ(earned(awake + 1, 1000, 0), 0);
    EXPECT_FLOAT_EQ(earned(awake + 1, 1000, 300), 300 * perSecond);
    EXPECT_EQ(*ChickItem::EXTRA_AWAKE_SECONDS_USED_FOR_OFFLINE_EARNINGS, 300);

    Game::Controller().OnEnableAdBoost();
    EXPECT_FLOAT_EQ(earned(0, 50, 0), 2 * 50 * perSecond);
}

TEST(SpinWheelItemData, AnAbilitySlotGivesOneCharge) {
    const Driver game{Farm()};
    const auto reward =
        SpinWheelItemData{.spinWheelRewardType = SpinWheelItemData::SpinWheelRewardType::ABILITY, .abilityId = 1}
            .GetReward();
    ASSERT_NE(dynamic_cast<AbilityReward*>(reward.get()), nullptr);
    EXPECT_EQ(reward->rewardRevealTitle, "1x " + Game::Items().abilityTypes[1].title);
    EXPECT_EQ(reward->rewardTypeForAnalytics, "SpinWheelAbilityReward");
    EXPECT_EQ(reward->rewardAdMultiplier, 3);
}

}  // namespace

}  // namespace henvale
