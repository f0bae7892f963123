#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class ParticleSystem;

/// Deactivates its object once its particles have died out, ready to be used again.
class ParticleObjectAutoDisable final : public Component {
private:
    void Awake() override;
    void Update() override;

    Handle<ParticleSystem> _system;
};

}  // namespace henvale
