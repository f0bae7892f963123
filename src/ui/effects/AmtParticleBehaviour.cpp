/*
 * Times the flight of a particle object to its named target, then destroys it with a sound. Awake
 * finds the particle system, Start settles the lifetime and sets the mover going, and Arrive ends
 * both.
 */
#include "ui/effects/AmtParticleBehaviour.h"

#include "platform/device/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "ui/audio/AudioController.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

void AmtParticleBehaviour::Awake() {
    if (!particles) particles = Object().Get<ParticleSystem>();
}

void AmtParticleBehaviour::Start() {
    // A lifetime of 2 with a spread of 0.5 ends up between 1.5 and 2.5 seconds.
    lifeTime += Decor::Range(-lifeTimeRandomizationAmt, lifeTimeRandomizationAmt);
    if (auto* mover = Object().Get<ScreenSpaceMovement>()) {
        // Flight and lifetime share one length, so the object reaches its target as Arrive removes
        // it.
        mover->moveDuration = lifeTime;
        mover->SetTarget(Scene::Find(targetName));
    }
    After(lifeTime, Bind(*this, &AmtParticleBehaviour::Arrive));
}

void AmtParticleBehaviour::Arrive() {
    Object().Destroy();
    PlaySound(collectEndSound);
}

void AmtParticleBehaviour::ShowParticles(int count) {
    particles->Emit(count);
}

void AmtParticleBehaviour::StartContinuousEmission() {
    particles->settings.loop = true;
    particles->Play();
}

void AmtParticleBehaviour::StopEmission() {
    particles->settings.loop = false;
    particles->Stop();
}

}  // namespace henvale
