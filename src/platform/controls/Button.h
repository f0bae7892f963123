#pragma once

#include "platform/controls/Control.h"

namespace henvale {

class Button final : public Control {
public:
    std::function<void()> onClick;

    /// Acts as if tapped: nothing happens while the button is inactive or disabled.
    void Click();

private:
    void OnInput(const PointerEvent& event) override;
};

}  // namespace henvale
