#pragma once

#include "platform/math/Curve.h"
#include "ui/views/DialogView.h"

namespace henvale {

class LoadBar;
class Text;

/// Shown while a video is awaited. Its bar fills towards the time-out.
class LoadDialog final : public DialogView<LoadDialog> {
public:
    Handle<Text> dialogText;
    Handle<LoadBar> progressBar;
    Curve smoothCurve;
    float timeoutDelay = 8;

    void OnOpened() override;
    bool TimedOut() const { return _timedOut; }

private:
    void Update() override;
    void TimeOut();

    double startTime = 0;
    bool _timedOut = false;
    bool loading = false;
};

}  // namespace henvale
