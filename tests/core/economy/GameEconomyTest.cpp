/*
 * Pins down the numbers of the game's economy: prices, rewards, profit boosts and the value of
 * roasted hens. Many of the functions are static, yet rewards and roasts still depend on the
 * running game's statistics, so those tests keep a Driver alive and set the run's earnings first.
 * Tables of cases hold the inputs beside the expected amounts, chosen to show the plain rule as
 * well as its limits.
 */
#include <gmock/gmock.h>

#include "core/data/SpinWheelItemData.h"
#include "core/records/RewardItem.h"
#include "drive/Driver.h"
#include "support/Farm.h"

namespace henvale {
namespace {

/// Sets the run's earnings so that rewards are scaled by `prize`.
void SetPrizeMultiplier(const Driver& game, float prize) {
    // The multiplier is one plus a ten-thousandth of the earnings: a prize of 20 needs 190,000
    // earned, and a prize of 1 needs none.
    game.State().statistics.softMoneyEarnedSinceLastPrestige = (prize - 1) * 10'000;
}

// The price rises with the level and also with the room: level 1 costs 2 in room 0, 4 in room 1
// and 864 in room 6. Even 9,999,999 is a whole number that a float holds exactly, so EXPECT_EQ is
// fit for these cases.
TEST(Prices, NestLevels) {
    struct Case {
        int level, room;
        float price;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{10, 0, 11}, Case{100, 0, 107}, Case{1, 1, 4},
                         Case{100, 2, 1011}, Case{1, 6, 864}, Case{800, 1, 9'999'999}}) {
        EXPECT_EQ(GameEconomy::CalculateNextNestUpgradeLevelPrice(c.level, c.room).amount, c.price)
            << "level " << c.level << " in room " << c.room;
    }
}

TEST(Prices, RoomsManagersAndHens) {
    struct Case {
        int room;
        float soft, hard;
    };
    // Room 0 costs nothing in either currency, as it is the one a farm starts with.
    for (const Case c : {Case{0, 0, 0}, Case{1, 10'000, 25}, Case{2, 79'000, 94}, Case{3, 2'200'000, 400}}) {
        EXPECT_EQ(GameEconomy::CalculateRoomPriceSoft(c.room), MoneyValue(Currency::SOFT, c.soft));
        EXPECT_EQ(GameEconomy::CalculateRoomPriceHard(c.room), MoneyValue(Currency::HARD, c.hard));
    }
    EXPECT_EQ(GameEconomy::CalculateRoomManagerPrice(0, 0), MoneyValue(Currency::HARD, 5));
    EXPECT_EQ(GameEconomy::CalculateRoomManagerPrice(2, 2), MoneyValue(Currency::HARD, 45));

    const ChickData hen{.basePrice = {Currency::SOFT, 40}};
    EXPECT_EQ(GameEconomy::CalculateEggPrice(0, hen).amount, 40);
    // The room multiplies the hen's base price: 40 stays 40 in room 0 and becomes 240, six times
    // as much, in room 2.
    EXPECT_EQ(GameEconomy::CalculateEggPrice(2, hen).amount, 240);
}

TEST(Rewards, GrowWithTheRunsEarningsWithinTheirLimits) {
    const Driver game{Farm().WithRooms(3)};
    struct Case {
        float prize, soft, hard, softSpin, hardSpin;
        int eggTask;
    };
    // The soft reward is 200 times the prize, so 9 gives 1,800, but 99,000 stops at 3,000,000. A
    // soft spin of 50 gives 450 at a prize of 9, is lifted from 50 to 100 at a prize of 1 and
    // stops at 1,000,000. A hard spin of 2 does not go beyond 5.
    for (const Case c : {Case{1, 200, 1, 100, 2, 30}, Case{9, 1800, 1, 450, 3, 30}, Case{20, 4000, 2, 1000, 5, 60},
                         Case{99'000, 3'000'000, 2, 1'000'000, 5, 300}}) {
        SCOPED_TRACE(c.prize);
        SetPrizeMultiplier(game, c.prize);
        EXPECT_EQ(GameEconomy::BasicSoftCurrencyReward()->rewardValue.amount, c.soft);
        EXPECT_EQ(GameEconomy::BasicHardCurrencyReward(5)->rewardValue.amount, c.hard);
        EXPECT_EQ(GameEconomy::SpinwheelRewardValue({{Currency::SOFT, 50}, true}).amount, c.softSpin);
        EXPECT_EQ(GameEconomy::SpinwheelRewardValue({{Currency::HARD, 2}, true}).amount, c.hardSpin);
        EXPECT_EQ(GameEconomy::GetScaledTaskNumValue(10, TaskData::TaskType::EGG_SALES), c.eggTask);
    }
    // Still runs at the prize of 99,000 left by the last case. The scaled number would not fit an
    // int, so it stops at the largest one.
    EXPECT_EQ(GameEconomy::GetScaledTaskNumValue(1'000'000, TaskData::TaskType::GOLD), INT32_MAX);
    EXPECT_EQ(GameEconomy::HyperActiveReward(1)->rewardValue.amount, 150);
}

TEST(Profit, BoostsMultiplyButTheCookersAdd) {
    const Driver game{Farm().WithMoney(15, Currency::PRESTIGE)};
    const GameEconomy& economy = game.Controller().economy;
    // Fifteen prestige coins at a tenth each add 1.5 to the basic 1.
    EXPECT_NEAR(economy.CurrentProfitBoostsTotal(), 2.5, 1e-4);
    EXPECT_EQ(GameEconomy::GetEggCookerNextLevelMultiplierString(), "(2x profits)");

    game.State().iapSaveData->AddPermanentProfitBoostPurchase(0);
    // The text names the total after the next purchase. The first cooker makes it 2 and the second
    // adds 3, which gives 5, where multiplying would give 6.
    EXPECT_EQ(GameEconomy::GetEggCookerNextLevelMultiplierString(), "(5x profits)");
    game.State().iapSaveData->AddPermanentProfitBoostPurchase(1);
    game.Controller().OnEnableAdBoost();
    // Prestige, cookers and the ad boost multiply each other: 2.5 times 5 times 2 is 25. Leaving
    // out the ad boost gives 12.5.
    EXPECT_NEAR(economy.CurrentProfitBoostsTotal(), 2.5 * 5 * 2, 1e-3);
    EXPECT_NEAR(economy.CurrentProfitBoostsTotal(/*ignoreAdBoost=*/true), 2.5 * 5, 1e-3);
}

TEST(Profit, TheTimedGiftSellsThePileAtDoubleBeforeItEnds) {
    Driver game{Farm().WithHen(0)};
    game.Controller().OnFinishedTimedGiftAd();
    game.Wait(30s);
    // A second ad at half time does not extend the boost, it only leaves a message in the log. The
    // boost therefore ends 60 seconds after the first ad, just before the check below.
    game.Controller().OnFinishedTimedGiftAd();
    EXPECT_TRUE(game.Logged("_tempBoostRunning already true"));

    game.Wait(30.1s);
    EXPECT_FALSE(game.Controller().economy.IsToasterProfitBoostRunning());
    // Without this, a farm that sold nothing would pass the next check with zero on both sides.
    EXPECT_GT(game.Money(), 0);
    // The eggs still lying in the pile have to be sold before the boost stops. Sold afterwards
    // they would bring the single price, and the money would fall short of two coins an egg.
    EXPECT_EQ(game.Money(), 2 * game.State().statistics.lifetimeEggsSold);
}

TEST(Roasts, ABeginnerGetsTheWholePriceBack) {
    const Driver game{Farm()};
    const float price = GameEconomy::GetBaseChickenValue(1).amount;
    // The usual return is four fifths of the hen's price. Until the player has reached the room
    // browser it is the full price, so roasting a hen costs a beginner nothing.
    EXPECT_EQ(GameEconomy::GetRoastValue(1, 0), 0.8f * price);
    game.State().reachedRoomBrowser = false;
    EXPECT_EQ(GameEconomy::GetRoastValue(1, 0), price);
}

TEST(Roasts, AMissionsRoastIsItsTablesEntryScaledByThePrize) {
    const Driver game{Farm()};
    struct Case {
        float prize;
        ChickType hen;
        float hunt, boom;
    };
    // The amount is the hen's entry times the prize: 900 for a ruby hen at a prize of 10 comes
    // from an entry of 90, and 250 for a diamond one at 2 from 125.
    for (const Case c : {Case{1, ChickType::WHITE, 4, 2}, Case{1, ChickType::SILVER, 40, 15},
                         Case{10, ChickType::RUBY, 900, 350}, Case{2, ChickType::DIAMOND, 250, 120}}) {
        SCOPED_TRACE(static_cast<int>(c.hen));
        SetPrizeMultiplier(game, c.prize);
        EXPECT_FLOAT_EQ(GameEconomy::GetChickHuntRoastValue(static_cast<int>(c.hen)), c.hunt);
        EXPECT_FLOAT_EQ(GameEconomy::GetChickensGoBoomRoastValue(static_cast<int>(c.hen)), c.boom);
    }
    // Proves that the valid hens logged nothing, so the two errors listed below can only come from
    // the invalid indexes.
    EXPECT_THAT(game.Errors(), testing::IsEmpty());

    // An index past the end or below zero pays nothing and logs an error naming the function and
    // the index.
    EXPECT_EQ(GameEconomy::GetChickHuntRoastValue(11), 0);
    EXPECT_EQ(GameEconomy::GetChickensGoBoomRoastValue(-1), 0);
    EXPECT_THAT(game.Errors(), testing::ElementsAre(
                                   "GetChickHuntRoastValue: Invalid chickenIndex for this roast with chickenIndex: 11",
                                   "GetChickensGoBoomRoastValue: Invalid chickenIndex for this roast with "
                                   "chickenIndex: -1"));
}

}  // namespace
}  // namespace henvale
