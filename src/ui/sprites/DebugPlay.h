#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// For development: plays the particles on its object when it starts.
class DebugPlay final : public Component {
private:
    void Start() override;
};

}  // namespace henvale
