/*
 * Plays the marker's sound each time the component is enabled.
 */
#include "ui/hud/NotificationsMarkerBehaviour.h"

#include "ui/audio/AudioController.h"

namespace henvale {

void NotificationsMarkerBehaviour::OnEnable() {
    PlaySound(appearSound);
}

}  // namespace henvale
