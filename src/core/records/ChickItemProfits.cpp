/*
 * Works out in one step what a chicken earned over a stretch of time. The duration is cut to the
 * seconds the chicken was awake, split into ad-boosted and plain seconds, turned into egg value
 * and then multiplied. Besides returning the money, each run that gets past the early exits may
 * raise a class-wide record of how many extra awake seconds were used.
 */
#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/ChickData.h"
#include "core/economy/GameEconomy.h"
#include "core/records/ChickItem.h"
#include "core/records/GameState.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"

namespace henvale {
namespace {

constexpr float FOREVER_SECONDS = 1e13f;

/// How much longer the chicken would have stayed awake when play stopped; 0 or less if it was asleep by then.
float AwakeSecondsLeft(const ChickItem& chicken, GameController& game) {
    const float awake = chicken.type->sleepDelayMinutes * SECONDS_PER_MINUTE * game.CalculatedEnergyBoost();
    TimeSpan sinceTap = ChickItem::HowMuchTimePassedSince(chicken.state.lastTapTime, game.gameState->lastPlayTime);
    // The tap can lie after the last play time, for instance when the device clock was set back
    // between them. Zero then grants the full awake period.
    if (sinceTap < TimeSpan::Zero()) {
        static LogOnce tappedInTheFuture;
        tappedInTheFuture.Error(
            "ERROR ChickItem.SimulateProfitsDuringTime: timePassedAfterLastTapUntilWeWentOffline.TotalSeconds < 0. "
            "This should not happen but setting to TimeSpan.Zero");
        sinceTap = TimeSpan::Zero();
    }
    // With a delay of 10 minutes and an energy boost of 1.5 the chicken stays awake for 900
    // seconds; a tap 300 seconds before play stopped leaves 600.
    return awake - static_cast<float>(sinceTap.TotalSeconds());
}

float AdBoostSecondsLeft(GameController& game) {
    const auto seconds = static_cast<float>(game.AdBoostTimeLeft().TotalSeconds());
    if (seconds >= 0) return seconds;
    static LogOnce boostRanOut;
    boostRanOut.Error("ERROR ChickItem.SimulateProfitsDuringTime: adBoostTimeLeftSec < 0. Setting to 0.");
    return 0;
}

}  // namespace

// Without a controller the type stays as it was, so a caller must still check it for null.
void ChickItem::SetTypeFromDB() {
    if (GameController* game = GameController::InstanceOrNull()) type = game->GetChickData(chickDataIndex);
}

MoneyValue ChickItem::SimulateProfitsDuringTime(const ItemSlot& chickenSlot, TimeSpan duration, bool ignoreSleepStatus,
                                                bool ignoreProfitBoost, const Room& chickenRoom,
                                                float extraAwakeSeconds) {
    if (!type) {
        Log::Warning("Chick item type not set! Setting data from saved index to fix the situation...");
        SetTypeFromDB();
    }
    GameController* game = GameController::InstanceOrNull();
    if (!game || !type) return {};

    const float awakeLeft = ignoreSleepStatus ? FOREVER_SECONDS : std::max(AwakeSecondsLeft(*this, *game), 0.0f);
    if (duration < TimeSpan::Zero()) {
        Log::Error("ERROR ChickItem.SimulateProfitsDuringTime: duration.TotalSeconds < 0 ");
        return {};
    }
    if (awakeLeft <= 0 && extraAwakeSeconds <= 0) return {};

    const auto secondsAway = static_cast<float>(duration.TotalSeconds());
    // Extra seconds are used only once the chicken's own run out. Away for 1000 seconds with 600
    // awake, an extra 300 is used in full, but of an extra 500 only 400. The outer max covers a
    // chicken that was awake the whole time, where the difference is negative.
    const float extraUsed = std::max(std::min(extraAwakeSeconds, secondsAway - awakeLeft), 0.0f);
    // The largest use by one chicken is kept, not the sum, so chickens that draw on the same extra
    // seconds do not add up.
    EXTRA_AWAKE_SECONDS_USED_FOR_OFFLINE_EARNINGS = std::max(*EXTRA_AWAKE_SECONDS_USED_FOR_OFFLINE_EARNINGS, extraUsed);
    const float seconds = std::min(secondsAway, awakeLeft + extraUsed);
    // The boost is taken to run from the start of the stretch, and cannot cover more time than the
    // chicken was awake.
    const float boostedSeconds = ignoreProfitBoost ? 0 : std::min(AdBoostSecondsLeft(*game), seconds);

    const float egg = type->eggValue.amount;
    // layEggFreq is seconds per egg, hence the division. An egg worth 10 every 2 seconds, over 100
    // seconds of which 40 are boosted at a multiplier of 2, gives 400 + 300 = 700.
    float profit = egg * boostedSeconds / type->layEggFreq * GameEconomy::adProfitBoostMultiplier +
                   egg * (seconds - boostedSeconds) / type->layEggFreq;
    // Added before the multiplier below, which therefore raises golden egg profits as well.
    profit += GameEconomy::CalculateGoldenEggIdleProfits(chickenSlot, seconds);

    const float multiplier = game->economy.CurrentProfitBoostsTotal(true) *
                             GameEconomy::GetRoomProfitMultiplier(&chickenRoom) *
                             game->GetCurrentChickenProfitUpgradeMultiplier(chickDataIndex);
    profit *= std::max(multiplier, 1.0f);
    if (profit < 0) {
        Log::Error(
            "ERROR ChickItem.SimulateProfitsDuringTime: final profit.amount < 0. This should never happen. Setting to "
            "0.");
        profit = 0;
    }
    return {Currency::SOFT, profit};
}

}  // namespace henvale
