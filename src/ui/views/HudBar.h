#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Put on the top bar and on the bottom bar: they stay usable over a tab's dialog, and any other dialog covers them.
/// It sets its object's sorting layer, which the descendants should inherit.
class HudBar final : public Component {
private:
    void Awake() override;
};

}  // namespace henvale
