#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Keeps the text on its object at the ad boost's remaining time.
class AdBoostTimeLeftLabel final : public Component {
private:
    void OnEnable() override { ShowTimeLeft(); }
    void FixedUpdate() override { ShowTimeLeft(); }

    void ShowTimeLeft();
};

}  // namespace henvale
