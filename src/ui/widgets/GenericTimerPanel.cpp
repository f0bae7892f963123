/*
 * Runs one countdown at a time, as a routine that wakes every fifth of a second. The StartTimer
 * overloads fill in defaults and end in the longest one, which stores the item name and the image
 * before it starts Countdown. A step that is not paused moves the label and the image on. When the
 * time is up, or FinishTimerRightAway has been called, the routine calls back, reports a true
 * expiry and hides the timer.
 */
#include "ui/widgets/GenericTimerPanel.h"

#include <algorithm>

#include "farm/play/PlayView.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/TempMissionOverlay.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void GenericTimerPanel::Awake() {
    // A countdown may have been started before Awake runs, and its timer must then stay visible.
    if (timerObject && !_timerRunning) timerObject->SetActive(false);
}

void GenericTimerPanel::StartTimer(std::string headerText, float duration, Image* cooldownImage, bool hideTimerPanel,
                                   bool allowPause, std::string logItemName) {
    // Tested before the members are written, so that a refused start leaves the running countdown
    // its own name and image.
    if (_timerRunning) return;
    _expiredItemNameForAnalytics = std::move(logItemName);
    fillableCooldownImage = cooldownImage;
    StartRoutine(Countdown(duration, std::move(headerText), hideTimerPanel, allowPause));
}

void GenericTimerPanel::StartTimer(std::string headerText, float duration, bool hideTimerPanel, bool allowPause,
                                   std::string logItemName) {
    StartTimer(std::move(headerText), duration, nullptr, hideTimerPanel, allowPause, std::move(logItemName));
}

void GenericTimerPanel::StartTimer(std::string headerText, float duration, bool hideTimerPanel,
                                   std::string logItemName) {
    StartTimer(std::move(headerText), duration, nullptr, hideTimerPanel, false, std::move(logItemName));
}

void GenericTimerPanel::StartTimer(std::string headerText, float duration, std::string logItemName) {
    StartTimer(std::move(headerText), duration, nullptr, false, false, std::move(logItemName));
}

void GenericTimerPanel::FinishTimerRightAway() {
    if (timerObject) timerObject->SetActive(false);
    // This works during a pause too, since a paused step goes back to the loop's test.
    _finishTimer = true;
}

bool GenericTimerPanel::GameSpecificPauseCondition(bool pauseIfNotInGameView) const {
    // A countdown that was started without allowPause is not stopped by pauseTimer either.
    if (!pauseIfNotInGameView) return false;
    // IsOnTop has to come first: it is true only when an instance exists, and the next test
    // dereferences that instance.
    return !PlayView::IsOnTop() || !PlayView::Instance()->IsCurrentRoomUnlocked() ||
           TempMissionOverlay::isAnyMissionOverlayOpen || pauseTimer;
}

// Takes off one step's share of a full image: over 10 seconds that is 0.2 / 10 = 0.02, so about
// fifty steps empty it.
void GenericTimerPanel::CountdownCooldownImage(float duration, float updateFreq) {
    if (Image* image = fillableCooldownImage)
        image->fillAmount = std::max(0.0f, image->fillAmount - updateFreq / duration);
}

Routine GenericTimerPanel::Countdown(float duration, std::string headerText, bool hideTimerPanel, bool allowPause) {
    // Held until the routine ends, so a StartTimer made from within the callback is still refused.
    const ScopedFlag running(_timerRunning);
    // Cleared here, so that a finish asked for while nothing was running does not end this
    // countdown.
    _finishTimer = false;
    if (header) header->SetText(headerText);
    ShowTimeLeft(duration);
    if (timerObject && !hideTimerPanel) timerObject->SetActive(true);
    if (Image* image = fillableCooldownImage) {
        image->fillAmount = 1;
        image->Object().SetActive(true);
        image->SetEnabled(true);
    }

    // Steps are counted, since a running sum of fifths drifts over a long countdown.
    int steps = 0;
    float timePassed = 0;
    while (timePassed < duration && !_finishTimer) {
        co_await Seconds(UPDATE_FREQUENCY);
        if (GameSpecificPauseCondition(allowPause)) continue;
        // A paused step is not counted, so the time left stands still. For a duration of 0.5 the
        // steps give 0.2, 0.4 and then 0.6, cut to 0.5, so the label ends at zero.
        timePassed = std::min(duration, static_cast<float>(++steps) * UPDATE_FREQUENCY);
        ShowTimeLeft(duration - timePassed);
        CountdownCooldownImage(duration, UPDATE_FREQUENCY);
    }

    if (fillableCooldownImage) fillableCooldownImage->SetEnabled(false);
    // A copy, since the callback may replace itself.
    if (const auto callback = methodAfterTimerRunsOut) callback();
    // An early finish leaves timePassed short of the duration and is not reported. A duration of
    // zero skips the loop and counts as expired.
    if (timePassed >= duration && !_expiredItemNameForAnalytics.empty()) {
        AnalyticsManager::LeftMenuItemExpiredEvent(_expiredItemNameForAnalytics);
    }
    if (timerObject) timerObject->SetActive(false);
    if (destroyAfterTimerDone) Object().Destroy();
}

void GenericTimerPanel::ShowTimeLeft(float seconds) {
    if (!timeLabel) return;
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    timeLabel->SetText(useDigitalTimeFormat ? StringFormatUtility::DigitalTime(left)
                                            : StringFormatUtility::AnalogTime(left));
}

}  // namespace henvale
