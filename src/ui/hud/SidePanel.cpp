/*
 * Stops touches at once on hiding, while the animator's flag drives what is seen.
 */
#include "ui/hud/SidePanel.h"

#include "platform/animation/Animator.h"
#include "platform/scene/CanvasGroup.h"
#include "ui/hud/SlidingPanel.h"

namespace henvale {

void SidePanel::Show(bool show) {
    canvasGroup->interactable = canvasGroup->blocksTouches = show;
    animator->SetBool(SlidingPanel::SHOW_FLAG, show);
}

}  // namespace henvale
