#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Tilts its object a little, either way, when it starts.
class RandomSpawnRotation final : public Component {
private:
    void Start() override;
};

}  // namespace henvale
