/*
 * Update runs only while the particles are activated, showing them when the play view is on top
 * and hiding them otherwise.
 */
#include "farm/rooms/RoomSleepParticleBehaviour.h"

#include "farm/play/PlayView.h"

namespace henvale {

void RoomSleepParticleBehaviour::SetParticlesActivated(bool activated) {
    particlesActivated = activated;
    particleObject->SetActive(activated);
    SetUpdating(activated);
}

void RoomSleepParticleBehaviour::Update() {
    particleObject->SetActive(PlayView::IsOnTop());
}

}  // namespace henvale
