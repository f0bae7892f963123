#pragma once

#include "core/records/RewardItem.h"

namespace henvale {

struct AbilityData;

/// Charges of an ability.
struct AbilityReward : RewardItem {
    int howMany;
    /// Never null.
    const AbilityData* abilityData;

    AbilityReward(const AbilityData& data, int howManyToGive);

    /// Call after changing `howMany`.
    void UpdateRevealTitle();
};

}  // namespace henvale
