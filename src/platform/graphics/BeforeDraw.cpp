/*
 * Threads the living hooks into one doubly linked list, which constructors extend at the tail,
 * destructors unlink from any position, and RunAll walks from the head.
 */
#include "platform/graphics/BeforeDraw.h"

#include "platform/scene/Component.h"
#include "platform/scene/Guarded.h"

namespace henvale {

BeforeDraw::BeforeDraw(const Component* owner) : _hookOwner(owner), _previousHook(_last) {
    (_last ? _last->_nextHook : _first) = this;
    _last = this;
}

BeforeDraw::~BeforeDraw() {
    (_previousHook ? _previousHook->_nextHook : _first) = _nextHook;
    (_nextHook ? _nextHook->_previousHook : _last) = _previousHook;
}

void BeforeDraw::RunAll() {
    // The next link is read after the hook has run, so a hook constructed meanwhile still joins
    // this pass.
    for (BeforeDraw* hook = _first; hook; hook = hook->_nextHook) {
        if (!hook->_hookOwner->IsActiveAndEnabled()) continue;
        Guarded(*hook->_hookOwner, "OnBeforeDraw", [hook] { hook->OnBeforeDraw(); });
    }
}

}  // namespace henvale
