/*
 * Creates the rewards for missions, gifts, the spin wheel and abilities. Most amounts start from a
 * base value, are scaled by the player's prize multiplier, and are then clamped and rounded by one
 * shared helper. Mission rewards take another path: the value of the egg pile is read first, the
 * eggs are removed, and the haul is scaled by mission level and then validated. Fixed gifts skip
 * the scaling altogether.
 */
#include "core/data/SpinWheelItemData.h"
#include "core/data/TempMissionData.h"
#include "core/economy/GameEconomy.h"
#include "core/records/AbilityReward.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/math/Math.h"
#include "ui/format/Utility.h"

namespace henvale {

namespace {

constexpr float MAX_SOFT_REWARD = 4'000'000;
constexpr float BASIC_SOFT_REWARD = 200;
/// How far progress can scale an ordinary hard reward.
constexpr float GREEN_LIMIT = 2;
constexpr float MIN_SOFT_SPIN_REWARD = 100;
constexpr float MIN_HARD_SPIN_REWARD = 2;
constexpr float DAILY_GIFT_LOW = 200;
constexpr float DAILY_GIFT_HIGH = 300;
constexpr MoneyValue RETURN_GIFT{Currency::HARD, 2};

// Clamps before rounding, so callers give their limits in unrounded amounts.
MoneyValue Bounded(Currency currency, float amount, float low, float high) {
    return {currency, MoneyValue::RoundedAmount(Clamp(amount, low, high))};
}

// The floor of 1 means that even a zero base pays something, and the ceiling holds however large
// the multiplier grows.
MoneyValue ScaledSoft(float baseAmount) {
    return Bounded(Currency::SOFT, GameEconomy::GetPrizeMultiplier() * baseAmount, 1, MAX_SOFT_REWARD);
}

std::shared_ptr<RewardItem> Reward(MoneyValue value, const char* typeForAnalytics) {
    auto reward = std::make_shared<RewardItem>(value);
    reward->rewardTypeForAnalytics = typeForAnalytics;
    return reward;
}

// What sets one mission's payout apart from another's, so that MissionReward can serve all three.
struct MissionTerms {
    float boostPerLevel;
    /// Otherwise it pays for, and removes, the whole pile.
    bool onlyMissionRoasts;
    const char* revealTitle;
    int adMultiplier;
    const char* typeForAnalytics;
};

// `haul` is the pile's value, taken by the caller while the eggs are still there. Level 1 earns
// just the base factor, and each further level adds `boostPerLevel`: level 4 at 0.1 adds 0.3. The
// flat base value is added after the factor and is not scaled by it.
std::shared_ptr<RewardItem> MissionReward(PlayView& play, MoneyValue haul, int level, const MissionTerms& terms) {
    const float factor = static_cast<float>(level - 1) * terms.boostPerLevel + GameEconomy::missionBaseRewardFactor;
    haul.amount = haul.amount * factor + GameEconomy::missionBaseValue;
    // Removing the eggs is what keeps them from being paid for a second time. It must not move
    // ahead of the valuation in the callers.
    play.QuietlyRemoveCurrentEggPile(terms.onlyMissionRoasts);

    auto reward = Reward(haul, terms.typeForAnalytics);
    if (const TempMissionData* mission = play.CurrentTempMission()) reward->icon = mission->icon;
    reward->canDoubleWithAd = true;
    reward->rewardRevealTitle = terms.revealTitle;
    reward->rewardAdMultiplier = terms.adMultiplier;
    // Rounds the amount and lifts a haul that came to nothing up to 1, so it has to follow the
    // calculation above.
    GameEconomy::ValidateRewardItem(reward.get());
    return reward;
}

/// Missions are played on the play screen, so it exists.
PlayView& Play() {
    return *Handle<PlayView>(PlayView::Instance());
}

}  // namespace

std::shared_ptr<RewardItem> GameEconomy::CreateSoftCurrencyReward(float baseAmount) {
    return std::make_shared<RewardItem>(ScaledSoft(baseAmount));
}

// Progress can at most double the base amount, and `maxReward` then caps the result. A base of 10
// at a green multiplier of 1.5 gives 15.
std::shared_ptr<RewardItem> GameEconomy::CreateHardCurrencyReward(float baseAmount, float maxReward) {
    const float amount = GetPrizeMultiplierGreen(GREEN_LIMIT) * baseAmount;
    return std::make_shared<RewardItem>(Bounded(Currency::HARD, amount, 1, maxReward));
}

std::shared_ptr<RewardItem> GameEconomy::BasicSoftCurrencyReward() {
    auto reward = CreateSoftCurrencyReward(BASIC_SOFT_REWARD);
    reward->canDoubleWithAd = true;
    return reward;
}

std::shared_ptr<RewardItem> GameEconomy::BasicHardCurrencyReward(float maxReward) {
    return CreateHardCurrencyReward(1, maxReward);
}

// Picks a random ability. Returns null if there is no manager or it offers no ability, so callers
// must check.
std::shared_ptr<AbilityReward> GameEconomy::BasicAbilityReward(int howMany) {
    AbilityManager* abilities = AbilityManager::Instance();
    const AbilityData* ability = abilities ? abilities->GetRandomAbilityData() : nullptr;
    return ability ? std::make_shared<AbilityReward>(*ability, howMany) : nullptr;
}

// The gift is the same on every day, whatever is passed in.
std::shared_ptr<RewardItem> GameEconomy::GetNotificationGift(int /*day*/) {
    auto gift = Reward(RETURN_GIFT, "NotificationGift");
    gift->rewardTitle = gift->rewardRevealTitle = "Special Gift!";
    gift->canDoubleWithAd = true;
    gift->rewardAdMultiplier = AD_MULTIPLIER_NOTIFICATION_GIFT;
    return gift;
}

std::shared_ptr<RewardItem> GameEconomy::TutorialReward(MoneyValue tutorialReward) {
    return Reward(tutorialReward, "TutorialReward");
}

std::shared_ptr<RewardItem> GameEconomy::ChickenWakeupReward(int chickenIndex) {
    const float rank = static_cast<float>(chickenIndex) + 1;
    // Grows with the square of the chicken's place: index 0 pays 10 and index 4 pays 250. From
    // index 31 on, 32 * 32 exceeds 999 and the reward stays at 9990. The prize multiplier plays no
    // part.
    return Reward({Currency::SOFT, Clamp(rank * rank, 1.0f, 999.0f) * 10}, "ChickenWakeupReward");
}

std::shared_ptr<RewardItem> GameEconomy::ChickensGoBoomReward(int completedMissionLevel) {
    // The haul is an argument, so it is worked out before MissionReward starts removing roasts.
    return MissionReward(Play(), Play().CalculateChickensGoBoomRoastsValue(), completedMissionLevel,
                         {.boostPerLevel = chickensGoBoomRewardBoostPerLevel,
                          .onlyMissionRoasts = true,
                          .revealTitle = "Chickens go BOOM reward!",
                          .adMultiplier = AD_MULTIPLIER_CHICKENS_GO_BOOM,
                          .typeForAnalytics = "ChickensGoBoom"});
}

std::shared_ptr<RewardItem> GameEconomy::ChickenHuntReward(int completedMissionLevel) {
    return MissionReward(Play(), Play().CalculateChickenHuntRoastsValue(), completedMissionLevel,
                         {.boostPerLevel = chickHuntRewardBoostPerLevel,
                          .onlyMissionRoasts = true,
                          .revealTitle = "Chicken Hunt reward!",
                          .adMultiplier = AD_MULTIPLIER_CHICKEN_HUNT,
                          .typeForAnalytics = "ChickenHunt"});
}

std::shared_ptr<RewardItem> GameEconomy::HyperActiveReward(int completedMissionLevel) {
    // The pile is valued without its roasts here, and the flag below then clears the whole pile
    // and not just mission roasts.
    return MissionReward(Play(), Play().GetNonChangingEggPileValue(/*countRoasts=*/false), completedMissionLevel,
                         {.boostPerLevel = hyperactiveRewardBoostPerLevel,
                          .onlyMissionRoasts = false,
                          .revealTitle = "Hyperactive reward!",
                          .adMultiplier = AD_MULTIPLIER_HYPERACTIVE,
                          .typeForAnalytics = "Hyperactive"});
}

// A prize with `higherRewardLimit` lets the player's progress multiply it further, but the
// absolute maximum for its currency still applies afterwards. Any currency other than hard or soft
// is returned unscaled, with a warning.
MoneyValue GameEconomy::SpinwheelRewardValue(const SpinWheelReward& reward) {
    const MoneyValue& prize = reward.rewardValue;
    if (prize.currency == Currency::HARD) {
        const float limit = reward.higherRewardLimit ? SPINWHEEL_HIGHER_REWARD_MAX_MULTIPLIER_HARD : GREEN_LIMIT;
        return Bounded(Currency::HARD, prize.amount * GetPrizeMultiplierGreen(limit), MIN_HARD_SPIN_REWARD,
                       SPINWHEEL_ABSOLUTE_MAX_REWARD_HARD);
    }
    if (prize.currency == Currency::SOFT) {
        const float limit =
            reward.higherRewardLimit ? SPINWHEEL_HIGHER_REWARD_MAX_MULTIPLIER_SOFT : PRIZE_MULTIPLIER_MAX;
        const MoneyValue scaled = Bounded(Currency::SOFT, prize.amount * GetPrizeMultiplier(limit),
                                          MIN_SOFT_SPIN_REWARD, SPINWHEEL_ABSOLUTE_MAX_REWARD_SOFT);
        // Tidied last, so the digits shown are not disturbed by later scaling.
        return {Currency::SOFT, Utility::TidyUpLastDigits(scaled.amount, true, true)};
    }
    Log::Warning("GameEconomy.SpinwheelRewardValue. Reward with given Currency not implemented yet");
    return prize;
}

MoneyValue GameEconomy::NormalDailyGiftReward(float dayIndex) {
    // Adds a fifth for each day: index 0 gives 1.2 and a range of 240 to 360, index 4 gives 2 and
    // 400 to 600. The prize multiplier is applied on top of the random pick.
    const float dayFactor = (dayIndex + 1) / 5 + 1;
    return ScaledSoft(Random::Range(DAILY_GIFT_LOW * dayFactor, DAILY_GIFT_HIGH * dayFactor));
}

MoneyValue GameEconomy::SpecialDailyGiftReward() {
    return {Currency::HARD, MoneyValue::RoundedAmount(SPECIAL_DAILY_GIFT_HARD_CURRENCY_VALUE_BEFORE_DOUBLE)};
}

// Repairs the item in place and returns false only for null. An amount of 0 or less still counts
// as valid, because it has been raised to 1.
bool GameEconomy::ValidateRewardItem(RewardItem* itemToValidate) {
    if (!itemToValidate) {
        Log::Error("GameEconomy.ValidateRewardItem: given item null.");
        return false;
    }
    MoneyValue& value = itemToValidate->rewardValue;
    if (value.amount <= 0) {
        Log::Warning(
            "GameEconomy.ValidateRewardItem: reward value <= 0. Making it 1. Should not usually happen but is "
            "possiblein some legit scenarios like no profits from HyperActive or such.");
        value.amount = 1;
    }
    value.RoundCurrentAmount();
    return true;
}

}  // namespace henvale
