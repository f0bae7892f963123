/*
 * Holds running totals that start at zero. Nothing here caps or resets them, so that is up to the
 * code that changes them.
 */
#pragma once

#include "platform/device/DateTime.h"

namespace henvale {

/// The player's running totals. Raise the counts with `SaturatingAdd`.
struct GameStatistics {
    // A float counts whole units exactly only up to 16,777,216; beyond that, adding a small amount
    // may leave the total unchanged.
    float lifetimeSoftMoneyEarned = 0;
    float lifetimeSoftMoneySpent = 0;
    float lifetimeHardMoneyEarned = 0;
    float lifetimeHardMoneySpent = 0;
    /// Only what prestige resets have paid.
    float lifeTimePrestigeMoneyEarned = 0;
    float prestigeMoneyEarnedLastReset = 0;
    float devSoftMoneyAddedSinceLastPrestige = 0;
    float devSoftMoneyAdded = 0;
    float devHardMoneyAdded = 0;
    int lifetimeEggsSold = 0;
    int lifetimeRoastsSold = 0;
    int lifetimePrestigeResetsUsed = 0;
    int lifetimeMissionsCompleted = 0;
    int lifetimeTaps = 0;
    float lifetimeOfflineEarnings = 0;
    TimeSpan sessionPlayTime;
    float softMoneyEarnedSinceLastPrestige = 0;
    TimeSpan lifetimePlayTime;
    int freeAdSkips = 0;
    int playSessionCount = 0;
};

}  // namespace henvale
