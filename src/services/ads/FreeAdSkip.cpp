// When a reward is given without its video.

#include "core/controller/Game.h"
#include "core/records/Saturate.h"
#include "platform/device/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/LoadDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr int ADS_BEFORE_A_FREE_SKIP = 1;
constexpr int MOST_SKIPS_IN_A_ROW = 3;

// Ends for good once the player has reached the room browser or used up the allowance, whichever
// comes first. Without a game state there is no allowance.
bool HasEarlyGameAllowance() {
    const GameState* state = Game::StateOrNull();
    return state && !state->reachedRoomBrowser && state->statistics.freeAdSkips < GameEconomy::EARLY_GAME_FREE_AD_SKIPS;
}

}  // namespace

bool AdManager::ProceedWithFreeAdSkip(bool callBeforeLoadDialog, std::string_view zone) {
    // The question has a side effect: a yes may start the cooldown, so it is asked once and acted
    // on straight away.
    if (!IsThisAdRewardForFree(ADS_BEFORE_A_FREE_SKIP)) return false;
    LoadDialog::Hide();
    if (auto* effects = EffectController::Instance()) effects->SmallToLargeTextEffect("Free Ad Skip!");
    if (GameState* state = Game::StateOrNull()) {
        state->statistics.freeAdSkips = SaturatingAdd(state->statistics.freeAdSkips, 1);
    }
    // Early-game skips count here too, so three of them use up the later limit until a real video
    // resets it.
    ++_adSkipsInARow;
    AnalyticsManager::LogFreeAdSkip(callBeforeLoadDialog);
    OnRewardedAdFinished(zone, true);
    return true;
}

bool AdManager::IsThisAdRewardForFree(int minAdsShown) {
    // This yes bypasses the limits below and starts no cooldown.
    if (HasEarlyGameAllowance()) return true;
    // Later on it only makes up for a missing video, to a player who does watch them.
    if (!IsServiceInitialized() || IsVideoAdReady() || numberOfAdsShown < minAdsShown) return false;
    // With a limit of 3, the counter reads 0, 1 and 2 before the skips that are allowed and 3
    // before the one refused.
    if (_adSkipsInARow >= MOST_SKIPS_IN_A_ROW) {
        Log::Warning(
            "AdManager.IsThisAdRewardForFree: not giving free ad skip due to 3 ad skips in a row with 0 watched ads.");
        return false;
    }
    if (freeAdRewardOnCooldown || SecondsPassedAfterLastAdWasShown() < FREE_AD_COOLDOWN_TIME_AFTER_LAST_REAL_AD) {
        return false;
    }
    StartRoutine(FreeAdRewardCooldown());
    return true;
}

Routine AdManager::FreeAdRewardCooldown() {
    const ScopedFlag cooldown(freeAdRewardOnCooldown);
    co_await RealSeconds(FREE_AD_COOLDOWN_TIME_SECONDS);
}

}  // namespace henvale
