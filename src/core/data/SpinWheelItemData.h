#pragma once

#include <memory>
#include <string>

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Color.h"

namespace henvale {

struct AudioEventData;
struct RewardItem;

/// The unscaled prize of a slot of the wheel.
struct SpinWheelReward {
    MoneyValue rewardValue;
    /// Lets the prize grow much further with the player's progress.
    bool higherRewardLimit = false;

    /// Pays the unscaled prize straight into the wallet.
    void CollectReward() const;
};

/// One slot of the spin wheel.
struct SpinWheelItemData {
    enum class SpinWheelRewardType { CURRENCY, ABILITY };

    Sprite sprite;
    Color bgColor;
    /// The name of a template of particles for its win. Optional, and the wheel does not show them.
    std::string collectParticles;
    const AudioEventData* collectSound = nullptr;
    SpinWheelReward reward;
    SpinWheelRewardType spinWheelRewardType = SpinWheelRewardType::CURRENCY;
    int abilityId = 0;

    /// The prize, scaled to the player's progress.
    MoneyValue GetRewardValue() const;
    std::shared_ptr<RewardItem> GetReward() const;
};

constexpr auto EnumNames(SpinWheelItemData::SpinWheelRewardType) {
    return std::array{"CURRENCY", "ABILITY"};
}

}  // namespace henvale
