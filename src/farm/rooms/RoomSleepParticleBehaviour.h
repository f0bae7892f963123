#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Marks a room in which a chicken sleeps, for as long as nothing covers the play screen.
class RoomSleepParticleBehaviour final : public Component {
public:
    Handle<SceneObject> particleObject;

    void SetParticlesActivated(bool activated);
    bool ParticlesActivated() const { return _particlesActivated; }

private:
    void Awake() override { SetUpdating(_particlesActivated); }
    void Update() override;

    bool _particlesActivated = false;
};

}  // namespace henvale
