#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace henvale {

class ParticleSystem;
struct AudioEventData;

/// A coin that flies to the object of a given name and vanishes there. Its object also carries a `ScreenSpaceMovement`.
class AmtParticleBehaviour final : public Component {
public:
    float lifeTime = 2;
    float lifeTimeRandomizationAmt = 0;
    Handle<ParticleSystem> particles;
    const AudioEventData* collectEndSound = nullptr;
    std::string targetName;

    void ShowParticles(int count);
    void StartContinuousEmission();
    void StopEmission();

private:
    void Awake() override;
    void Start() override;

    void Arrive();
};

}  // namespace henvale
