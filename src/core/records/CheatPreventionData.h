#pragma once

namespace henvale {

/// Cooldowns in seconds, as they stood when the game was saved, so that restarting the app does not skip them.
struct CheatPreventionData {
    static constexpr float COOLDOWN_MAX_DAILY_GIFT = 11;
    static constexpr float COOLDOWN_MAX_OFFLINE_EARNINGS = 6;

    float dailyGiftCooldownLeft = 0;
    float offlineEarningsCooldownLeft = 0;

    bool DailyGiftOnCooldown() const { return dailyGiftCooldownLeft > 0; }
    bool OfflineEarningsOnCooldown() const { return offlineEarningsCooldownLeft > 0; }

    /// Both stop at 0.
    void UpdateDailyGiftCooldown(float secondsToReduce);
    void UpdateOfflineEarningsCooldown(float secondsToReduce);

    void ResetDailyGiftCooldown() { dailyGiftCooldownLeft = COOLDOWN_MAX_DAILY_GIFT; }
    void ResetOfflineEarningsCooldown() { offlineEarningsCooldownLeft = COOLDOWN_MAX_OFFLINE_EARNINGS; }
};

}  // namespace henvale
