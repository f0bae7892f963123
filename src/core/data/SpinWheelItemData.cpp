/*
 * Turns a slot of the wheel into something the player can receive. `GetReward` builds a reward
 * item from the scaled amount or from an ability and labels it through `AsPrize`, without paying
 * anything itself. `CollectReward` is the direct route: it pays the unscaled amount at once and
 * logs the gain.
 */
#include "core/data/SpinWheelItemData.h"

#include "core/controller/Game.h"
#include "core/economy/GameEconomy.h"
#include "core/records/AbilityReward.h"
#include "farm/abilities/AbilityManager.h"
#include "platform/device/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace henvale {
namespace {

// Pairs the analytics name of a prize with its ad multiplier, so that the two are chosen together.
struct PrizeKind {
    const char* analyticsKind;
    int adMultiplier;
};

constexpr PrizeKind SOFT_PRIZE{"SpinWheelSoftCurrencyReward", GameEconomy::AD_MULTIPLIER_SPINWHEEL_REWARD_SOFT};
constexpr PrizeKind HARD_PRIZE{"SpinWheelHardCurrencyReward", GameEconomy::AD_MULTIPLIER_SPINWHEEL_REWARD_HARD};
constexpr PrizeKind PRESTIGE_PRIZE{"SpinWheelPrestigeCurrencyReward",
                                   GameEconomy::AD_MULTIPLIER_SPINWHEEL_REWARD_PRESTIGE};
constexpr PrizeKind ABILITY_PRIZE{"SpinWheelAbilityReward", GameEconomy::AD_MULTIPLIER_SPINWHEEL_REWARD_ABILITY};

// Whatever is neither hard nor prestige counts as soft.
PrizeKind KindOf(Currency currency) {
    if (currency == Currency::HARD) return HARD_PRIZE;
    return currency == Currency::PRESTIGE ? PRESTIGE_PRIZE : SOFT_PRIZE;
}

// Changes the item it is given and returns the same pointer. Taking the base type lets money and
// ability prizes share one set of labels.
std::shared_ptr<RewardItem> AsPrize(std::shared_ptr<RewardItem> item, PrizeKind kind, const Sprite& icon) {
    item->rewardTitle = "Spinwheel reward!";
    item->icon = icon;
    item->canDoubleWithAd = true;
    item->rewardAdMultiplier = kind.adMultiplier;
    item->rewardTypeForAnalytics = kind.analyticsKind;
    return item;
}

}  // namespace

void SpinWheelReward::CollectReward() const {
    Game::Controller().AddMoney(rewardValue);
    // Only soft and hard gains are logged here; a prestige prize is just paid.
    if (rewardValue.currency == Currency::SOFT) {
        AnalyticsManager::LogGainSoftCurrencyEvent(rewardValue.amount, SOFT_PRIZE.analyticsKind);
    } else if (rewardValue.currency == Currency::HARD) {
        AnalyticsManager::LogGainHardCurrencyEvent(rewardValue.amount, HARD_PRIZE.analyticsKind);
    }
}

MoneyValue SpinWheelItemData::GetRewardValue() const {
    return GameEconomy::SpinwheelRewardValue(reward);
}

std::shared_ptr<RewardItem> SpinWheelItemData::GetReward() const {
    if (spinWheelRewardType == SpinWheelRewardType::CURRENCY) {
        const MoneyValue value = GetRewardValue();
        return AsPrize(std::make_shared<RewardItem>(value), KindOf(value.currency), sprite);
    }
    // A null ability falls through to the error below, and the caller still gets an item: one unit
    // of soft currency, without the labels of `AsPrize`.
    if (const AbilityData* ability = AbilityManager::Instance()->GetAbilityData(abilityId)) {
        return AsPrize(std::make_shared<AbilityReward>(*ability, 1), ABILITY_PRIZE, sprite);
    }
    Log::Error("GetRewardValue: spinWheelRewardType not implemented. Type: {}", EnumName(spinWheelRewardType));
    return std::make_shared<RewardItem>(MoneyValue{Currency::SOFT, 1});
}

}  // namespace henvale
