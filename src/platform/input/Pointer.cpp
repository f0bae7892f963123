/*
 * Sends a made-up pointer event, placed at the centre of the target's screen rectangle, to each
 * enabled handler on the target itself.
 */
#include "platform/input/Pointer.h"

#include "platform/scene/SceneObject.h"

namespace henvale {

void EmulatePointer(SceneObject& target, PointerAction action) {
    const PointerEvent event{action, target.ScreenRect().Centre(), {}, PointerEvent::EMULATED};
    for (PointerHandler* handler : target.GetAllInChildren<PointerHandler>()) {
        // Handlers that sit on children are passed over.
        if (&handler->Object() == &target && handler->IsActiveAndEnabled()) handler->OnPointer(event);
    }
}

}  // namespace henvale
