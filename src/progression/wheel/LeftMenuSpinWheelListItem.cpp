/*
 * Shows the icon that leads to the wheel at suitable moments and takes it away again. Awake starts
 * one endless routine, which calls ShowIfAllowed and then sleeps: briefly if only the moment was
 * wrong, otherwise as a rule for the whole cooldown. HideAndResetTimer does not wake the routine
 * but sets _waitExtraTime, which is read when the sleep is over.
 */
#include "progression/wheel/LeftMenuSpinWheelListItem.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Button.h"
#include "progression/tutorial/QuestManager.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

namespace {

/// The game has just started; a new player gets it twice.
constexpr double SETTLING_SECONDS = 20;
constexpr double FIRST_RUN_POLL_SECONDS = 2;
constexpr double RETRY_SECONDS = 3;
constexpr double COOLDOWN_SECONDS = GameEconomy::leftMenuSpinwheelNormalCooldownInSeconds;

bool IsGoodMoment() {
    return !QuestManager::tutorialRunning && Game::State().shopTutorialComplete && PlayView::IsOnTop() &&
           AdManager::IsVideoAdReady();
}

}  // namespace

void LeftMenuSpinWheelListItem::Awake() {
    ClaimInstance();
    _button = Object().Get<Button>();
    _button->interactable = false;
    StartRoutine(SleepAndShowWheelIcon());
}

Routine LeftMenuSpinWheelListItem::SleepAndShowWheelIcon() {
    // The flag is never cleared, so a second call ends at once and only one loop runs.
    if (std::exchange(_sleeping, true)) co_return;
    co_await Seconds(SETTLING_SECONDS);
    if (GameController::firstPlaySession) {
        // A first session waits 20 + 20 seconds, and then until the session has lasted the set
        // number of minutes.
        co_await Seconds(SETTLING_SECONDS);
        while (!Game::Controller().IsSessionTimeOverSpecifiedNumberOfMinutes(
            GameEconomy::leftMenuSpinwheelFirstSessionWaitTimeInMinutes)) {
            co_await Seconds(FIRST_RUN_POLL_SECONDS);
        }
    }
    while (true) {
        if (_waitExtraTime) {
            // The extra pause follows the one already running. With a cooldown of C, a press 10
            // seconds after the icon appeared puts the next check 2C - 10 seconds after the press.
            co_await Seconds(COOLDOWN_SECONDS);
            _waitExtraTime = false;
        }
        ShowIfAllowed();
        co_await Seconds(_showIconWhenReady ? RETRY_SECONDS : COOLDOWN_SECONDS);
    }
}

void LeftMenuSpinWheelListItem::ShowIfAllowed() {
    if (!Game::Controller().HasPlayerUnlockedSpinwheel() || Game::State().wheelSpinsLeft <= 0)
        return ShowSpinwheel(false);
    _showIconWhenReady = !IsGoodMoment();
    if (_showIconWhenReady) {
        ShowSpinwheel(false);
    } else if (!_showingIcon) {
        // Only done on the change from hidden to shown, or each pass would start the timer afresh.
        ShowSpinwheel(true);
    }
}

void LeftMenuSpinWheelListItem::ShowSpinwheel(bool show) {
    _showingIcon = show;
    _button->interactable = show;
    icon->SetActive(show);
    if (show) {
        genericTimer->methodAfterTimerRunsOut = Bind(*this, &LeftMenuSpinWheelListItem::HideSpinwheelItem);
        genericTimer->StartTimer("", aliveTime, /*hideTimerPanel=*/false, /*allowPause=*/true, Object().name);
    } else {
        genericTimer->FinishTimerRightAway();
    }
}

void LeftMenuSpinWheelListItem::HideAndResetTimer() {
    ShowSpinwheel(false);
    _waitExtraTime = true;
    _showIconWhenReady = false;
}

void LeftMenuSpinWheelListItem::OnCollectPressed() {
    HideAndResetTimer();
    AnalyticsManager::LeftMenuItemClickedEvent(Object().name);
    SpinWheelDialog::Show();
}

}  // namespace henvale
