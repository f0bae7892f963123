#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "ui/dialogs/RateAppDialog.h"

namespace henvale {

namespace {

bool MayBeAsked(const GameState& state) {
    if (state.isTutorialEnabled || !state.startTutorialComplete) return false;
    if (state.userHasRatedApp || state.userAppRatingPressedNever) return false;
    return state.userAppRating <= 0 || state.userAppRatingPressedLater;
}

}  // namespace

void GameController::ProcessUserAppRating() {
    GameState& state = *gameState;
    if (!MayBeAsked(state)) return;
    if (state.statistics.lifetimePlayTime.TotalMinutes() < rateAppPopupLifetimeMinutesRequired) return;
    if (state.statistics.sessionPlayTime.TotalMinutes() < rateAppPopupSessionMinutesRequired) return;

    // Each prompt makes the wait for the next a minute longer.
    const double minutesToWait = static_cast<double>(rateAppPopupFrequencyMinutes) + state.userAppRatingPopupCount;
    if ((DateTime::Now() - state.userAppRatingLastPopupTime).TotalMinutes() < minutesToWait) return;

    // Being on top rules out a mission, a tutorial and the prompt itself.
    if (uiTabsOnCooldown || !PlayView::IsOnTop() || !IsOnline()) return;
    RateAppDialog::Show();
    state.userAppRatingLastPopupTime = DateTime::Now();
}

void GameController::DebugRateAppDelay(float delaySec) {
    StartRoutine(RateAppDelayedPopup(delaySec));
}

Routine GameController::RateAppDelayedPopup(float delay) {
    co_await Seconds(delay);
    RateAppDialog::Show();
}

}  // namespace henvale
