/*
 * Tracks the fingers on a control, passes events on while it is interactable and reports a new
 * look just before drawing. Fingers are counted even while it is disabled, so the counts still
 * hold when it is enabled again.
 */
#include "platform/controls/Control.h"

#include <algorithm>

#include "platform/scene/CanvasGroup.h"

namespace henvale {

bool Control::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

ControlLook Control::Look() const {
    if (!IsInteractable()) return ControlLook::DISABLED;
    // A finger that slides off while held shows the normal look, and the pressed one again when it
    // returns.
    return _fingersDown > 0 && _fingersOver > 0 ? ControlLook::PRESSED : ControlLook::NORMAL;
}

void Control::OnPointer(const PointerEvent& event) {
    // An emulated press need not be followed by a release, so only real fingers hold a control down.
    if (event.finger != PointerEvent::EMULATED) {
        switch (event.action) {
            case PointerAction::ENTER: ++_fingersOver; break;
            // Stops at zero, so that an exit without its enter cannot cancel a later one.
            case PointerAction::EXIT: _fingersOver = std::max(_fingersOver - 1, 0); break;
            case PointerAction::DOWN: ++_fingersDown; break;
            case PointerAction::UP: _fingersDown = std::max(_fingersDown - 1, 0); break;
            default: break;
        }
    }
    if (!IsInteractable()) {
        if (event.action == PointerAction::CLICK && onRefused) onRefused();
        return;
    }
    if (event.action == PointerAction::CLICK && onTapped) onTapped();
    OnInput(event);
}

void Control::OnBeforeDraw() {
    if (!onLook) return;
    const ControlLook look = Look();
    // Empty at first, so the first draw always reports a look.
    if (std::exchange(_shownLook, look) != look) onLook(look);
}

}  // namespace henvale
