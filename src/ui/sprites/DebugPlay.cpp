/*
 * Starts the object's particle system, if it has one, on start.
 */
#include "ui/sprites/DebugPlay.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void DebugPlay::Start() {
    if (auto* system = Object().Get<ParticleSystem>()) system->Play();
}

}  // namespace henvale
