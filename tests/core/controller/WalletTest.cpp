/*
 * Checks how the controller moves money, and what buying, upgrading, waking a hen and collecting a
 * special egg do to the farm. Most tests set up a farm, call the controller directly and read the
 * state back, while a few let time pass or look at the screen. Amounts are floats, so the cases
 * look at fractions, at values beyond a 32-bit integer and at values that are no proper number.
 */
#include <gmock/gmock.h>

#include "core/records/RewardItem.h"
#include "core/store/SoftProductData.h"
#include "drive/Driver.h"
#include "farm/play/PlayView.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "support/Farm.h"

namespace henvale {
namespace {

TEST(Wallet, KeepsFractionsButPaysRoundedPrices) {
    const Driver game{Farm().WithMoney(5, Currency::HARD)};
    GameController& wallet = game.Controller();
    const GameStatistics& statistics = game.State().statistics;
    const Task& goldTask = *game.State().taskSaveData->GetLatestTask(TaskData::TaskType::GOLD);

    wallet.AddMoney({Currency::SOFT, 10.5f});
    EXPECT_EQ(game.Money(), 10.5f);
    EXPECT_EQ(statistics.softMoneyEarnedSinceLastPrestige, 10.5f);
    // The wallet keeps the half coin, but the task counts whole ones, so 10.5 earned is progress
    // of 10.
    EXPECT_EQ(goldTask.currentLevel, 10);
    EXPECT_TRUE(wallet.CanAfford({Currency::SOFT, 10.5f}));
    EXPECT_FALSE(wallet.CanAfford({Currency::SOFT, 10.6f}));

    // A price of 2.5 is charged as 2, so 5 becomes 3, and the statistics record the 2 that was
    // really paid.
    wallet.RemoveMoney({Currency::HARD, 2.5f});
    EXPECT_EQ(game.Money(Currency::HARD), 3);
    EXPECT_EQ(statistics.lifetimeHardMoneySpent, 2);

    wallet.CollectReward(RewardItem({Currency::PRESTIGE, 3}));
    EXPECT_EQ(game.Money(Currency::PRESTIGE), 3);
    // Prestige money that comes as a reward raises the balance without counting as earned.
    EXPECT_EQ(statistics.lifeTimePrestigeMoneyEarned, 0);
}

// A 32-bit integer ends at 2,147,483,647, so an amount that passed through one on its way would
// come out wrong here. The floats 5e9, 3e9 and 2e9 are exact, which is why the results can be
// compared with EXPECT_EQ.
TEST(Wallet, ShowsChargesAndSellsAmountsBeyondTwoBillion) {
    Driver game{Farm().WithMoney(5e9f)};
    game.Wait(2s);
    EXPECT_EQ(game.TextOf("SoftMoney/Amount"), "5.000B");

    game.Controller().RemoveMoney({Currency::SOFT, 3e9f});
    EXPECT_EQ(game.Money(), 2e9f);
    EXPECT_EQ(game.State().statistics.lifetimeSoftMoneySpent, 3e9f);

    const SoftProductData pack{.basePrice = {Currency::HARD, 3e7f}, .hoursOfProfit = 4};
    EXPECT_EQ(pack.GetProfitsEarned().amount, 3e9f);
}

TEST(Wallet, RefusesAmountsThatAreNegativeOrNotFinite) {
    const Driver game{Farm().WithMoney(50)};
    using Limits = std::numeric_limits<float>;
    // NaN needs a case of its own because each ordered comparison with it is false, so a test for
    // "less than zero" alone would let it through.
    for (const float amount : {-1.0f, Limits::infinity(), Limits::quiet_NaN()}) {
        game.Controller().AddMoney({Currency::SOFT, amount});
        EXPECT_EQ(game.Money(), 50);
        game.Controller().RemoveMoney({Currency::SOFT, amount});
        EXPECT_EQ(game.Money(), 50);
    }
    // Three amounts, each refused once by AddMoney and once by RemoveMoney, with one error for
    // each refusal.
    EXPECT_EQ(game.Errors().size(), 6U);
}

// The level belongs to the nest and not to the hen, so a hen bought into nest 5 of room 1 finds
// level 60 and two stars there. In this room she costs three times her base price.
TEST(Wallet, ABoughtHenKeepsItsNestsLevel) {
    const Driver game{Farm().WithRooms(2).WithNestLevel(5, 60, 1).WithMoney(1000)};
    game.Controller().OnSpawnChickItem(static_cast<int>(ChickType::GREEN), 1, 5);
    const ItemSlot& nest = game.Slot(5, 1);
    EXPECT_EQ(nest.item()->type->chickType, ChickType::GREEN);
    EXPECT_EQ(nest.upgradeLevel, 60);
    EXPECT_EQ(nest.starLevel, 2);
    EXPECT_EQ(game.Money(), 1000 - 3 * nest.item()->type->basePrice.amount);
}

TEST(Wallet, UpgradesSetTheBoosts) {
    const Driver game{Farm()};
    GameController& controller = game.Controller();
    const auto setLevels = [&](int level) {
        for (UpgradeItem& upgrade : game.State().upgrades) upgrade.currentLevel = level;
        // The boosts are worked out from the upgrade levels here, so a level changed without this
        // call would not show in the values read below.
        controller.RecalculateBoosts();
    };
    setLevels(20);
    EXPECT_FLOAT_EQ(controller.CalculatedProfitBoost(), 2);
    EXPECT_FLOAT_EQ(controller.CalculatedTapBoost(), 2.5f);
    EXPECT_FLOAT_EQ(controller.CalculatedEnergyBoost(), 1.5f);
    // Stress falls by 0.005 a level from 1.1, so level 200 gives 0.1 and level 219 gives 0.005. At
    // level 220 the sum reaches zero, and from there on the boost is 0.1 instead.
    for (const auto& [level, stress] : {std::pair{0, 1.1}, {200, 0.1}, {219, 0.005}, {220, 0.1}, {300, 0.1}}) {
        setLevels(level);
        EXPECT_NEAR(controller.CalculatedStressBoost(), stress, 1e-5) << level;
    }
}

// The payment is tied to the coins' flight: nothing has arrived after 0.4 seconds, and the 90 are
// there after 0.8.
TEST(Wallet, AWokenHenPaysOnceTheCoinsHaveFlown) {
    Driver game{Farm()};
    game.Controller().OnPlayerWokeChickenUp(2, {});
    game.Wait(0.4s);
    EXPECT_EQ(game.Money(), 0);
    game.Wait(0.4s);
    EXPECT_EQ(game.Money(), 90);
}

TEST(MissionEggs, TakeTurnsAndLeaveOutHyperactiveInAThinRoom) {
    struct Case {
        int last, hens, next;
    };
    // The missions go round 0, 1, 2, so with five hens 2 is followed by 0. With four hens 0 is
    // passed over and 1 comes next. A last index of -1 leads to 1, even in a room of nine.
    for (const Case c : {Case{-1, 9, 1}, Case{1, 9, 2}, Case{2, 5, 0}, Case{2, 4, 1}}) {
        Driver game{Farm().WithHens(c.hens).With([&](GameState& s) { s.lastMissionIndex = c.last; })};
        SpecialEggBehaviour& egg = *PlayView::Instance()->specialEgg;
        egg.SetEggType(SpecialEggBehaviour::EggTypes::MISSION);
        game.Controller().OnCollectedSpecialEgg(egg);
        EXPECT_EQ(game.State().lastMissionIndex, c.next);
        EXPECT_TRUE(game.IsOpen("StartMissionDialog"));
    }
}

}  // namespace
}  // namespace henvale
