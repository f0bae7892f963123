#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/data/TaskData.h"
#include "core/economy/OmeletteLevelType.h"
#include "core/records/MoneyValue.h"
#include "platform/scene/ClassWide.h"
#include "platform/scene/Routine.h"

namespace henvale {

struct AbilityReward;
struct ChickData;
struct ItemSlot;
struct RewardItem;
struct Room;
struct SpinWheelReward;

/// The game's balance: every price, multiplier and reward size. It is not saved, and lives as long as the controller.
/// Whatever scales with the player's progress reads the running game.
class GameEconomy {
public:
    // What a watched video multiplies a reward by
    static constexpr int AD_MULTIPLIER_DAILY_GIFT_REWARD = 3;
    static constexpr int AD_MULTIPLIER_SOFT_CURRENCY_EGG = 3;
    static constexpr int AD_MULTIPLIER_CHICKEN_HUNT = 3;
    static constexpr int AD_MULTIPLIER_CHICKENS_GO_BOOM = 3;
    static constexpr int AD_MULTIPLIER_HYPERACTIVE = 3;
    static constexpr int AD_MULTIPLIER_NOTIFICATION_GIFT = 3;
    static constexpr int AD_MULTIPLIER_ABILITY_EGG = 3;
    static constexpr int AD_MULTIPLIER_SPINWHEEL_REWARD_SOFT = 3;
    static constexpr int AD_MULTIPLIER_SPINWHEEL_REWARD_ABILITY = 3;
    static constexpr int AD_MULTIPLIER_SPINWHEEL_REWARD_HARD = 2;
    static constexpr int AD_MULTIPLIER_SPINWHEEL_REWARD_PRESTIGE = 2;
    static constexpr int AD_MULTIPLIER_DAILY_QUEST_REWARD = 3;
    static constexpr int EARLY_GAME_FREE_AD_SKIPS = 1;

    // Starter packs: two durations in hours, and minutes of play
    static constexpr float IAP_PACK_DEFAULT_OFFER_DURATION = 48;
    static constexpr float IAP_PACK_AFTER_PRESTIGE_DURATION = 30;
    static constexpr float MINIMUM_PLAYTIME_FOR_FIRST_STARTERPACK = 5;

    // Limits of rewards
    static constexpr float PRIZE_MULTIPLIER_MAX = 15000;
    static constexpr float SPINWHEEL_HIGHER_REWARD_MAX_MULTIPLIER_SOFT = 21000;
    static constexpr float SPINWHEEL_HIGHER_REWARD_MAX_MULTIPLIER_HARD = 5;
    static constexpr float SPINWHEEL_ABSOLUTE_MAX_REWARD_SOFT = 10'000'000;
    static constexpr float SPINWHEEL_ABSOLUTE_MAX_REWARD_HARD = 5;
    static constexpr float SPECIAL_DAILY_GIFT_HARD_CURRENCY_VALUE_BEFORE_DOUBLE = 3;

    // The farm
    static constexpr float startMoneyAmountSoft = 25;
    /// The levels at which a nest gains a star.
    static constexpr std::array slotUpgradeMilestones{25, 50, 100, 200, 300, 400, 500, 600, 700, 800};
    static constexpr float roomBasePrice = 10000;
    /// The second room's price until the first prestige reset.
    static constexpr float firstRoomManualPrice = 10000;
    static constexpr float roomManagerBasePrice = 5;
    static constexpr float goldenValueFactor = 250;
    static constexpr float goldenRoastValueFactor = 2.5f;
    static constexpr float roastValueRelativeToChicken = 0.8f;
    static constexpr float omeletteProfitFactor = 2;
    static constexpr bool specialEggHardCashPriceDisabled = true;

    // Missions
    static constexpr float missionBaseRewardFactor = 2;
    static constexpr float missionBaseValue = 150;
    static constexpr float hyperactiveRewardBoostPerLevel = 0;
    static constexpr float chickHuntRewardBoostPerLevel = 0;
    static constexpr float chickensGoBoomRewardBoostPerLevel = 0;
    /// Both by chicken index, and scaled by the prize multiplier. A mission's roasts take every profit boost as well.
    /// Early in a run the entries of several hens, from the blue one up, are still below their eggs, which then set the
    /// floor (see PhysEggBehaviour).
    static constexpr std::array<float, 11> chickHuntRoastPrices{4, 5, 6, 8, 10, 40, 50, 60, 80, 90, 125};
    static constexpr std::array<float, 11> chickenGoBoomRoastPrices{2, 2.5f, 3, 4, 5, 15, 20, 25, 30, 35, 60};

    // Boosts. Times are seconds unless the name says otherwise.
    static constexpr float adProfitBoostMultiplier = 2;
    static constexpr float eggCookerLevel1PermanentProfitEnabledBoostMultiplier = 2;
    static constexpr float eggCookerLevel2PermanentProfitEnabledBoostMultiplier = 3;
    static constexpr float timedGiftProfitBoostMultiplier = 2;
    static constexpr float timedGiftProfitTime = 60;
    static constexpr float timedGiftCooldown = 100;
    static constexpr float leftMenuSpinwheelNormalCooldownInSeconds = 120;
    static constexpr float leftMenuSpinwheelFirstSessionWaitTimeInMinutes = 1.3f;

    // Prestige
    static constexpr float prestigeBaseMultiplier = 70;
    static constexpr float prestigePowMultiplier = 7.2f;
    static constexpr float prestigeLifetimeMultiplier = 1;
    /// The profit factor of one coin; the coins' shares above 1 add up.
    static constexpr float prestigeMoneyProfitBoostMultiplier = 1.1f;
    static constexpr float adBoostPrestigeMultiplier = 2.2f;
    static constexpr int minimumPrestigeCurrencyNeededForReset = 5;
    static constexpr int prestigeMoneyRequiredUntilFirstPrestigeAvailable = 10;
    static constexpr int prestigeMoneyRequiredToShowNotificationForFirstPrestige = 10;
    static constexpr int prestigeMoneyRequiredToShowNotificationAfterFirstReset = 10;

    static inline ClassWide<bool> ABILITY_PROFIT_BOOST_ENABLED;

    // The scene may set these.
    float specialEggSpawnDelay = 60;
    MoneyValue twitterReward{Currency::HARD, 1};
    MoneyValue facebookReward{Currency::HARD, 1};
    MoneyValue doubleMissionDurationHardPrice{Currency::HARD, 1};

    // Prices (Prices.cpp)
    static MoneyValue CalculateEggPrice(int roomIndex, const ChickData& egg);
    /// The price of one level, bought from `upgradeLevel`.
    static MoneyValue CalculateNextNestUpgradeLevelPrice(int upgradeLevel, int roomIndex);
    static MoneyValue CalculateRoomPriceSoft(int roomIndex);
    static MoneyValue CalculateRoomPriceHard(int roomIndex);
    static MoneyValue CalculateRoomManagerPrice(int roomIndex, int managerIndex);

    // Chances and values (Values.cpp)
    /// Both are chances per laid egg.
    static float GetNestGoldenEggChance(int starLevel, int upgradeLevel);
    static float GetGoldenEggChance(const ItemSlot& slot);
    static float GetGoldenRoastChance(int chickenIndex);
    /// Always 0: golden eggs are only laid while the player watches.
    static float CalculateGoldenEggIdleProfits(const ItemSlot& chickenSlot, float idleTimeInSeconds);
    static MoneyValue GetBaseChickenValue(int chickenIndex);
    static float GetRoastValue(int chickenIndex, int roomIndex);
    static float GetChickHuntRoastValue(int chickenIndex);
    static float GetChickensGoBoomRoastValue(int chickenIndex);
    static float GetOmeletteProfitFactor(OmeletteLevelType omeletteLevel);

    // Multipliers (Multipliers.cpp)
    /// How much soft rewards have grown with this run's earnings: from 1 to `maxMultiplier`.
    static float GetPrizeMultiplier(float maxMultiplier = PRIZE_MULTIPLIER_MAX);
    /// The same for hard rewards, which grow more slowly.
    static float GetPrizeMultiplierGreen(float maxLimit);
    /// The farm-wide factor on every egg. A room's factor and a chicken type's multiplier come on top.
    float CurrentProfitBoostsTotal(bool ignoreAdBoost = false) const;
    /// Each is 1 until that cooker is bought.
    static float EggCookerLevel1PermanentProfitBoostMultiplier();
    static float EggCookerLevel2PermanentProfitBoostMultiplier();
    static float GetEggCookerProfitBoostTotal();
    /// Such as "(2x profits)"; empty once both are bought.
    static std::string GetEggCookerNextLevelMultiplierString();
    static float GetRoomProfitMultiplier(const Room* room);
    static float GetRoomProfitMultiplier(int roomIndex);
    static int GetScaledTaskNumValue(int numValue, TaskData::TaskType taskType);

    // Timed boosts (Multipliers.cpp)
    float TemporaryProfitBoostMultiplier() const { return temporaryProfitBoostMultiplier; }
    float AbilityProfitBoostMultiplier() const { return abilityProfitBoostMultiplier; }
    void StartTemporaryProfitBoost(float boostMultiplier) { temporaryProfitBoostMultiplier = boostMultiplier; }
    void EndTemporaryProfitBoost() { temporaryProfitBoostMultiplier = 1; }
    void StartTemporaryAbilityProfitBoost(float boostMultiplier);
    void EndTemporaryAbilityProfitBoost();
    /// The timed gift's boost.
    bool IsToasterProfitBoostRunning() const { return temporaryProfitBoostMultiplier > 1; }
    bool IsAbilityProfitBoostRunning() const { return abilityProfitBoostMultiplier > 1; }
    bool IsAnyTemporaryProfitBoostRunning() const;
    /// Boosts profits for that long, and sells the pile just before the boost ends. Run it on the controller.
    Routine TemporaryProfitBoost(float boostTime);

    // Prestige (Multipliers.cpp)
    /// What a reset would pay now.
    static MoneyValue GetPrestigeMoneyGainedAmount();
    static MoneyValue GetPrestigeMoneyGainedAmountIfBoosted();
    /// The profit factor of the coins held.
    static float CalculateTotalPrestigeMultiplier();

    // Rewards (Rewards.cpp)
    static std::shared_ptr<RewardItem> CreateSoftCurrencyReward(float baseAmount);
    static std::shared_ptr<RewardItem> CreateHardCurrencyReward(float baseAmount, float maxReward);
    static std::shared_ptr<RewardItem> BasicSoftCurrencyReward();
    static std::shared_ptr<RewardItem> BasicHardCurrencyReward(float maxReward);
    /// Null when there is no ability to give.
    static std::shared_ptr<AbilityReward> BasicAbilityReward(int howMany);
    static std::shared_ptr<RewardItem> GetNotificationGift(int day);
    static std::shared_ptr<RewardItem> TutorialReward(MoneyValue tutorialReward);
    static std::shared_ptr<RewardItem> ChickenWakeupReward(int chickenIndex);
    /// Each of these three also takes what it pays for off the pile.
    static std::shared_ptr<RewardItem> ChickensGoBoomReward(int completedMissionLevel);
    static std::shared_ptr<RewardItem> ChickenHuntReward(int completedMissionLevel);
    static std::shared_ptr<RewardItem> HyperActiveReward(int completedMissionLevel);
    static MoneyValue SpinwheelRewardValue(const SpinWheelReward& reward);
    static MoneyValue NormalDailyGiftReward(float dayIndex);
    static MoneyValue SpecialDailyGiftReward();
    /// Rounds the amount, after raising one that is not positive to 1. False for null.
    static bool ValidateRewardItem(RewardItem* itemToValidate);

private:
    float temporaryProfitBoostMultiplier = 1;
    float abilityProfitBoostMultiplier = 1;
    bool _tempBoostRunning = false;
};

}  // namespace henvale
