/*
 * Hands one reading of the time to the registered timers at each physics step.
 */
#include "ui/timers/TimerController.h"

#include "platform/scene/Time.h"
#include "ui/timers/Timeri.h"

namespace henvale {

void TimerController::Register(Timeri& timer) {
    timers.push_back(&timer);
}

void TimerController::Unregister(Timeri& timer) {
    std::erase(timers, &timer);
}

void TimerController::FixedUpdate() {
    const double now = Time::Now();
    // Process calls nothing back, so the list does not change during the loop.
    for (Timeri* timer : timers) timer->Process(now);
}

}  // namespace henvale
