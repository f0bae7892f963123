#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

enum class PointerAction { ENTER, DOWN, UP, CLICK, EXIT, BEGIN_DRAG, DRAG, END_DRAG, WHEEL };

struct PointerEvent {
    PointerAction action;
    Vec2 position;   ///< A screen point.
    Vec2 delta;      ///< Since the last event of a drag (from the press for its first); notches for the wheel.
    int finger = 0;  ///< `EMULATED` for an event that no finger made.

    static constexpr int EMULATED = -1;
};

/// A component that takes the touches caught by graphics at or below its object; the nearest one wins.
///
/// A tap is ENTER, DOWN, UP, CLICK, EXIT. A finger that slides gives EXIT and ENTER as it crosses handlers, and
/// CLICK only if it lifts where it came down. Once it drags a handler further up, such as a scroll view, the pressed
/// one gets UP and EXIT and no CLICK.
class PointerHandler : public Component {
public:
    virtual void OnPointer(const PointerEvent& event) = 0;

    /// Whether it takes ENTER, DOWN, UP, CLICK and EXIT.
    virtual bool TakesPresses() const { return true; }
    /// Whether it takes a drag that sets off in that direction, and the wheel.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
};

/// Sends an event straight to the enabled handlers of `target`, past any blocker, before it returns.
void EmulatePointer(SceneObject& target, PointerAction action);

}  // namespace henvale
