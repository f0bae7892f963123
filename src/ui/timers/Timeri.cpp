/*
 * Derives progress and time left from the start time and the delay, and registers with the
 * controller, which holds a raw pointer until the destructor unregisters it.
 */
#include "ui/timers/Timeri.h"

#include "platform/scene/Time.h"
#include "ui/timers/TimerController.h"

namespace henvale {

Timeri::Timeri(float sec) : delay(sec), _controller(TimerController::Instance()) {
    if (_controller) _controller->Register(*this);
}

Timeri::~Timeri() {
    if (TimerController* controller = _controller.Get()) controller->Unregister(*this);
}

void Timeri::StartAt(float prog) {
    running = true;
    done = false;
    SetProgress(prog);
}

void Timeri::SetProgress(float val) {
    // With a delay of 10 and val 0.3 the start lies 3 seconds back, leaving 7.
    startTime = Time::Now() - delay * val;
}

void Timeri::Stop() {
    running = false;
    done = false;
}

float Timeri::Progress() const {
    return static_cast<float>(Time::Now() - startTime) / delay;
}

float Timeri::TimeLeft() const {
    return delay - static_cast<float>(Time::Now() - startTime);
}

}  // namespace henvale
