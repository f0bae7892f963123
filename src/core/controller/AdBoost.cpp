/*
 * Runs the profit boost that a finished video grants: each use adds three hours, and the uses come
 * back once they are spent and the boost has ended. The state holds a start time and a total
 * duration, from which the time left is worked out on demand, so a boost also runs out while the
 * app is closed. An expired boost is switched off when `ProcessAdBoostTimer` is next called.
 */
#include <algorithm>

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "platform/services/Notifications.h"
#include "services/analytics/AnalyticsManager.h"

namespace henvale {

namespace {

ClassWide<bool> cancelledAdBoostAlready;

constexpr TimeSpan SHORTEST_BOOST_WITH_REMINDER = TimeSpan::FromMinutes(10);
/// Nobody is woken for a boost that ends between midnight and this hour.
constexpr int FIRST_REMINDER_HOUR = 8;

Notification BoostEndedReminder() {
    return {.id = GameController::NOTIFICATION_ID_AD_BOOST,
            .title = "🐓 Profit Boost ended 🐓",
            .text = "🐓 Your chicken boost ran out! The chickens miss you 😢",
            .ticker = "Ticker",
            .light = true,
            .smallIcon = Notification::Icon::CLOCK,
            .smallIconColor = {0, 0.5f, 0, 1},
            .largeIcon = "app_icon"};
}

}  // namespace

void GameController::OnEnableAdBoost() {
    GameState& state = *gameState;
    // A boost may have run out since the last poll, and the new hours must not go into the past.
    ProcessAdBoostTimer();
    // The call above matters for this count too: with no uses left and the boost over, it refills
    // to 8, and this leaves 7.
    --state.adBoostUsesLeft;
    // A running boost keeps its start and only grows: begun two hours ago with three hours, it
    // goes to six and has four left.
    if (!std::exchange(state.isAdBoostEnabled, true)) {
        state.adBoostStartTime = DateTime::Now();
        state.adBoostDuration = {};
    }
    state.adBoostDuration += TimeSpan::FromHours(adBoostHoursAddedOnUse);

    const TimeSpan left = AdBoostTimeLeft();
    if (left <= SHORTEST_BOOST_WITH_REMINDER) return;
    if ((DateTime::Now() + left).Hour() >= FIRST_REMINDER_HOUR) {
        Notifications::Get().Schedule(BoostEndedReminder(), left);
        cancelledAdBoostAlready = false;
    } else {
        Log::Warning("NOT creating adboost notification due to late hour.");
        // An earlier use may have scheduled a reminder for the old end. If that was 22:00 and the
        // new end is 01:00, the reminder would announce an end that has not come.
        CancelAdBoostNotification();
    }
}

bool GameController::CancelAdBoostNotification() {
    if (std::exchange(*cancelledAdBoostAlready, true)) return false;
    Notifications::Get().Cancel(NOTIFICATION_ID_AD_BOOST);
    return true;
}

bool GameController::IsAdBoostEnabled() const {
    return gameState->isAdBoostEnabled;
}

int GameController::AdBoostsLeft() const {
    return gameState->adBoostUsesLeft;
}

TimeSpan GameController::AdBoostTimeLeft() const {
    if (!IsAdBoostEnabled()) return {};
    // Without the floor, a three-hour boost started four hours ago would give minus one hour, and
    // the test for zero in `ProcessAdBoostTimer` would miss it.
    return std::max(gameState->adBoostDuration - (DateTime::Now() - gameState->adBoostStartTime), TimeSpan::Zero());
}

void GameController::ProcessAdBoostTimer() {
    if (AdBoostTimeLeft() == TimeSpan::Zero()) gameState->isAdBoostEnabled = false;
    if (AdBoostsLeft() <= 0 && !IsAdBoostEnabled()) RefillAdBoostUses();
}

void GameController::RefillAdBoostUses() {
    gameState->adBoostUsesLeft = adBoostUsesMax;
}

void GameController::OnRewardedAdStart(std::string_view zone) {
    Log::Info("OnRewardedAdStart() zone: {}", zone);
}

void GameController::OnFinishedProfitBoostAd() {
    Log::Info("finishedreward 1");
    OnEnableAdBoost();
    AnalyticsManager::LogAdRewardBoost(1);
}

void GameController::OnFinishedOfflineEarningsDoubleAd() {
    Log::Info("finishedreward 2");
}

void GameController::OnFinishedSpinwheelSpinsAd() {
    Log::Info("finishedreward 3");
}

void GameController::OnFinishedFreeHardMoneyAd() {
    Log::Info("finishedreward 4");
    gameState->freeHardMoneyRefillStartTime = DateTime::Now();
}

void GameController::OnFinishedDoubleMissionTimeAd() {
    Log::Info("finishedreward 5");
}

void GameController::OnFinishedTimedGiftAd() {
    Log::Info("finishedreward 6");
    StartRoutine(economy.TemporaryProfitBoost(GameEconomy::timedGiftProfitTime));
}

}  // namespace henvale
