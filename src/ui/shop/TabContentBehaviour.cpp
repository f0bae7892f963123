/*
 * Plays the tab's opening sound each time its object is enabled.
 */
#include "ui/shop/TabContentBehaviour.h"

#include "ui/audio/AudioController.h"

namespace henvale {

void TabContentBehaviour::OnEnable() {
    PlaySound(openSound);
}

}  // namespace henvale
