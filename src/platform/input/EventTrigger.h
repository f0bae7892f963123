#pragma once

#include <functional>

#include "platform/input/Pointer.h"

namespace henvale {

/// Passes raw touches on to callbacks.
class EventTrigger final : public PointerHandler {
public:
    std::function<void()> onEnter;
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onClick;
    std::function<void()> onExit;

    void OnPointer(const PointerEvent& event) override;
};

}  // namespace henvale
