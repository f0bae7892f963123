/*
 * Hands its object to the view manager, if there is one.
 */
#include "ui/views/HudBar.h"

#include "ui/views/ViewManager.h"

namespace henvale {

void HudBar::Awake() {
    if (ViewManager* views = ViewManager::Instance()) views->AddBar(Object());
}

}  // namespace henvale
