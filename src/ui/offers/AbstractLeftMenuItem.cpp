/*
 * Takes an item through its showing: Show(true) makes it visible and by default starts a countdown
 * that ends in Hide, and Show(false) hides it and by default finishes the timer. Subclasses can
 * replace both actions and must supply what a press does.
 */
#include "ui/offers/AbstractLeftMenuItem.h"

#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/offers/LeftMenu.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

void AbstractLeftMenuItem::Awake() {
    // Calls SetVisible rather than Hide, so the deactivation action does not run for an item that
    // was never shown.
    SetVisible(false);
}

void AbstractLeftMenuItem::Show(bool show) {
    SetVisible(show);
    if (show) {
        ActionWhenActivated();
    } else {
        ActionWhenDeactivated();
    }
}

void AbstractLeftMenuItem::SetVisible(bool visible) {
    Object().Get<Button>()->interactable = visible;
    // Only the look is switched; the object itself stays active.
    look->SetActive(visible);
}

void AbstractLeftMenuItem::SetIcon(Sprite newIcon) {
    icon->sprite = newIcon;
}

void AbstractLeftMenuItem::StartCountdown(bool allowPause) {
    genericTimer->methodAfterTimerRunsOut = Bind(*this, &AbstractLeftMenuItem::Hide);
    genericTimer->StartTimer("", aliveTime, false, allowPause, Object().name);
}

void AbstractLeftMenuItem::ActionWhenDeactivated() {
    genericTimer->FinishTimerRightAway();
}

void AbstractLeftMenuItem::OnCollectPressed() {
    if (LeftMenu::IgnoresPress("AbstractLeftMenuItem.OnCollectPressed")) return;
    // Hides the item before its action runs, so it is already gone when the action opens
    // something.
    HideAndResetTimer();
    AnalyticsManager::LeftMenuItemClickedEvent(Object().name);
    CollectPressedAction();
}

}  // namespace henvale
