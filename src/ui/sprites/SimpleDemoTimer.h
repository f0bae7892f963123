#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// For mock-ups: makes the label on its object look like a countdown of about four hours.
class SimpleDemoTimer final : public Component {
public:
    float timeLeft = 60;
    int min = 59;

private:
    void Update() override;
};

}  // namespace henvale
