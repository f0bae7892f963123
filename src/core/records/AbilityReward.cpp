/*
 * Fills in the texts of an ability reward, with a reveal title built from the count and the
 * ability's title.
 */
#include "core/records/AbilityReward.h"

#include "core/data/AbilityData.h"

namespace henvale {

// Keeps the address of `data`, so that row must outlive the reward.
AbilityReward::AbilityReward(const AbilityData& data, int howManyToGive) : howMany(howManyToGive), abilityData(&data) {
    rewardTitle = "Ability reward!";
    rewardTypeForAnalytics = data.title;
    UpdateRevealTitle();
}

void AbilityReward::UpdateRevealTitle() {
    rewardRevealTitle = std::to_string(howMany) + "x " + abilityData->title;
}

}  // namespace henvale
