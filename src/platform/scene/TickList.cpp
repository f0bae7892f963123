/*
 * Keeps components in the order they joined, each remembering its index for quick removal.
 */
#include "platform/scene/TickList.h"

#include "platform/math/Math.h"
#include "platform/scene/Guarded.h"

namespace henvale {

void TickList::SetListed(Component& component, bool listed) {
    int& slot = component._tickSlots[_tick];
    if (listed == (slot != Component::UNLISTED)) return;
    if (listed) {
        slot = Count(_components);
        _components.push_back(&component);
    } else {
        // Erasing here would shift the entries under a Run in progress, so the gap stays until the
        // run is over.
        _components[slot] = nullptr;
        slot = Component::UNLISTED;
        _hasGaps = true;
    }
}

void TickList::Run() {
    // The count is fixed beforehand, so components that join during the run wait for the next.
    for (int i = 0, count = Count(_components); i < count; ++i) {
        if (Component* component = _components[i]) Guarded(*component, _name, [&] { (component->*_hook)(); });
    }
    if (_hasGaps) CloseGaps();
}

void TickList::CloseGaps() {
    std::erase(_components, nullptr);
    for (int i = 0; i < Count(_components); ++i) _components[i]->_tickSlots[_tick] = i;
    _hasGaps = false;
}

}  // namespace henvale
