#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Starts the install-attribution service. The game goes on without it if that fails.
class InitializeAttribution final : public Component {
    void Start() override;
};

}  // namespace henvale
