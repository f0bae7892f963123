#pragma once

#include "platform/scene/Handle.h"

namespace henvale {

class TimerController;

/// A timer on scene time. It answers `Progress` and `TimeLeft` at any moment; only `done` waits for a physics step.
/// One made while there is no `TimerController` never becomes done.
class Timeri {
public:
    explicit Timeri(float sec = 1);
    Timeri(const Timeri&) = delete;
    Timeri& operator=(const Timeri&) = delete;
    ~Timeri();

    /// Moving this later is how a caller pauses the timer.
    double startTime = 0;
    /// Stays set until the timer is started again or stopped, even if its end is moved.
    bool done = false;
    /// The exact end of the run, so that the next cycle can start there.
    double doneTime = 0;

    bool Running() const { return running; }
    void SetDuration(float sec) { delay = sec; }

    void Start() { StartAt(0); }
    void Restart() { Start(); }
    /// Starts as if that share had passed already.
    void StartAt(float prog);
    void SetProgress(float val);
    /// Brings the end that many seconds nearer.
    void SpeedUp(float amt) { startTime -= amt; }
    void Stop();

    /// Neither is clamped.
    float Progress() const;
    float TimeLeft() const;

    /// For the controller.
    void Process(double now) {
        if (!running || done || now - startTime <= delay) return;
        done = true;
        doneTime = startTime + delay;
    }

private:
    bool running = false;
    float delay;
    Handle<TimerController> _controller;
};

}  // namespace henvale
