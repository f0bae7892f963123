/*
 * Runs two independent cooldowns down by the seconds given: taking 5 from 3 leaves 0.
 */
#include "core/records/CheatPreventionData.h"

#include <algorithm>

namespace henvale {

void CheatPreventionData::UpdateDailyGiftCooldown(float secondsToReduce) {
    // Only the lower end is bounded, so a negative argument would lengthen the cooldown.
    dailyGiftCooldownLeft = std::max(dailyGiftCooldownLeft - secondsToReduce, 0.0f);
}

void CheatPreventionData::UpdateOfflineEarningsCooldown(float secondsToReduce) {
    offlineEarningsCooldownLeft = std::max(offlineEarningsCooldownLeft - secondsToReduce, 0.0f);
}

}  // namespace henvale
