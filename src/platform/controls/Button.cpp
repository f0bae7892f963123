#include "platform/controls/Button.h"

namespace henvale {

void Button::Click() {
    if (!onClick || !IsActiveAndEnabled() || !IsInteractable()) return;
    const auto action = onClick;  // It may give the button a new one.
    action();
}

void Button::OnInput(const PointerEvent& event) {
    if (event.action == PointerAction::CLICK) Click();
}

}  // namespace henvale
