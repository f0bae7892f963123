#include "ui/timers/TimerController.h"

#include "platform/scene/Time.h"
#include "ui/timers/Timeri.h"

namespace henvale {

void TimerController::Register(Timeri& timer) {
    _timers.push_back(&timer);
}

void TimerController::Unregister(Timeri& timer) {
    std::erase(_timers, &timer);
}

void TimerController::FixedUpdate() {
    const double now = Time::Now();
    for (Timeri* timer : _timers) timer->Process(now);
}

}  // namespace henvale
