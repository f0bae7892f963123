#include "platform/services/CallQueue.h"

namespace henvale {

void CallQueue::Update(double seconds) {
    _now += seconds;
    // Calls may post more calls, which land beyond `waiting`.
    std::size_t waiting = _calls.size();
    for (std::size_t i = 0; i < waiting;) {
        if (_calls[i].due > _now) {
            ++i;
            continue;
        }
        const std::function<void()> run = std::move(_calls[i].run);
        _calls.erase(_calls.begin() + static_cast<std::ptrdiff_t>(i));
        --waiting;
        run();
    }
}

}  // namespace henvale
