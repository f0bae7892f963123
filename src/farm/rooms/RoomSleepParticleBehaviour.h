#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Marks a room in which a chicken sleeps, for as long as nothing covers the play screen.
class RoomSleepParticleBehaviour final : public Component {
public:
    Handle<SceneObject> particleObject;

    void SetParticlesActivated(bool activated);

private:
    void Awake() override { SetUpdating(particlesActivated); }
    void Update() override;

    bool particlesActivated = false;
};

}  // namespace henvale
