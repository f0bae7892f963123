/*
 * Sets only the animator's flag; neither call changes whether the object is active.
 */
#include "ui/hud/SlidingPanel.h"

#include "platform/animation/Animator.h"

namespace henvale {

void SlidingPanel::Show() {
    animator->SetBool(SHOW_FLAG, true);
}

void SlidingPanel::Hide() {
    animator->SetBool(SHOW_FLAG, false);
}

}  // namespace henvale
