/*
 * Hands enter, down, up, click and exit to their callbacks without the event's details; unset
 * callbacks are skipped, and drags and the wheel are ignored.
 */
#include "platform/input/EventTrigger.h"

namespace henvale {

void EventTrigger::OnPointer(const PointerEvent& event) {
    const auto call = [](const std::function<void()>& callback) {
        if (callback) callback();
    };
    switch (event.action) {
        case PointerAction::ENTER: return call(onEnter);
        case PointerAction::DOWN: return call(onDown);
        case PointerAction::UP: return call(onUp);
        case PointerAction::CLICK: return call(onClick);
        case PointerAction::EXIT: return call(onExit);
        default: return;
    }
}

}  // namespace henvale
