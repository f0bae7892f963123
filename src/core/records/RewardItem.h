#pragma once

#include <string>

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// A reward on its way to the player, passed around as `std::shared_ptr<RewardItem>`.
/// It pays currency unless it is an `AbilityReward` or a `DailyQuestReward`.
struct RewardItem {
    static constexpr const char* DEFAULT_REWARD_TITLE = "Reward!";

    MoneyValue rewardValue;
    Sprite icon;
    bool canDoubleWithAd = false;
    int rewardAdMultiplier = 2;
    std::string rewardTitle = DEFAULT_REWARD_TITLE;
    std::string rewardRevealTitle = DEFAULT_REWARD_TITLE;
    std::string rewardTypeForAnalytics = "Generic";

    RewardItem() = default;
    explicit RewardItem(MoneyValue value) : rewardValue(value) {}
    virtual ~RewardItem() = default;
};

}  // namespace henvale
