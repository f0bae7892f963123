/*
 * Flips a switch on a click and, through its group, first turns off the toggle that was on.
 */
#include "platform/controls/Toggle.h"

#include "platform/controls/ToggleGroup.h"

namespace henvale {

void Toggle::Awake() {
    if (onShowValue) onShowValue(_on);
}

void Toggle::OnInput(const PointerEvent& event) {
    if (event.action != PointerAction::CLICK) return;
    // In a group that forbids switching off, a tap on the selected toggle does nothing;
    // SetOn(false) still works.
    const bool mustStayOn = _on && _group && !_group->allowSwitchOff;
    if (!mustStayOn) SetOn(!_on);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _on) return;
    // Runs while _on is still false, so Selected() cannot return this toggle itself.
    if (Toggle* other = on && _group ? _group->Selected() : nullptr) other->Set(false, notify);
    _on = on;
    if (onShowValue) onShowValue(on);
    if (notify && onValueChanged) onValueChanged(on);
}

}  // namespace henvale
