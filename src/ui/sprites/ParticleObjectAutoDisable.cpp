/*
 * Looks the particle system up once on waking and polls it each frame; without one the object
 * stays active.
 */
#include "ui/sprites/ParticleObjectAutoDisable.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void ParticleObjectAutoDisable::Awake() {
    _system = Object().Get<ParticleSystem>();
}

void ParticleObjectAutoDisable::Update() {
    if (_system && !_system->IsAlive()) Object().SetActive(false);
}

}  // namespace henvale
