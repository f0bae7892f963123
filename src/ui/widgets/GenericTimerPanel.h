#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;

/// Counts a duration down in a label and an optional radial fill, and calls back at the end.
class GenericTimerPanel : public Component {
public:
    using MethodToCallAfterTimeRunsOut = std::function<void()>;

    static constexpr float UPDATE_FREQUENCY = 0.2f;

    /// Shown while counting. It must not be the panel's own object.
    Handle<SceneObject> timerObject;
    Handle<Text> header;  ///< Optional.
    Handle<Text> timeLabel;
    /// Replaced at every start.
    Handle<Image> fillableCooldownImage;
    bool pauseTimer = false;
    bool destroyAfterTimerDone = false;
    bool useDigitalTimeFormat = false;
    MethodToCallAfterTimeRunsOut methodAfterTimerRunsOut;

    /// Does nothing while a countdown runs. With a `logItemName`, the expiry is reported to analytics.
    void StartTimer(std::string headerText, float duration, Image* cooldownImage, bool hideTimerPanel, bool allowPause,
                    std::string logItemName = {});
    void StartTimer(std::string headerText, float duration, bool hideTimerPanel, bool allowPause,
                    std::string logItemName);
    void StartTimer(std::string headerText, float duration, bool hideTimerPanel, std::string logItemName);
    void StartTimer(std::string headerText, float duration, std::string logItemName);
    /// Hides the timer and ends the countdown after its current step. It still calls back.
    void FinishTimerRightAway();
    bool IsRunning() const { return _timerRunning; }

    virtual bool GameSpecificPauseCondition(bool pauseIfNotInGameView) const;
    void CountdownCooldownImage(float duration, float updateFreq);

protected:
    void Awake() override;

private:
    Routine Countdown(float duration, std::string headerText, bool hideTimerPanel, bool allowPause);
    void ShowTimeLeft(float seconds);

    std::string _expiredItemNameForAnalytics;
    bool _timerRunning = false;
    bool _finishTimer = false;
};

}  // namespace henvale
