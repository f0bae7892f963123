/*
 * Keeps the wish for a marker apart from whether it is seen: both setters store their flag and
 * then call ShowMarker, which works out the visible state from the two.
 */
#include "ui/hud/MenuButtonBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "ui/effects/EffectController.h"

namespace henvale {

void MenuButtonBehaviour::Awake() {
    SetPressed(startPressed);
    notificationsMarker->SetActive(false);
}

void MenuButtonBehaviour::SetPressed(bool pressed) {
    animator->SetBool(pressedBoolName, pressed);
}

void MenuButtonBehaviour::SetDisabled(bool disabled) {
    animator->SetBool(DISABLED_FLAG, disabled);
    button->interactable = !disabled;
    _disabled = disabled;
    ShowMarker();
}

void MenuButtonBehaviour::SetNotificationsMarker(bool on) {
    _markerOn = on;
    ShowMarker();
}

void MenuButtonBehaviour::ShowMarker() {
    const bool shown = _markerOn && !_disabled;
    // Marker and glow change together and only on a change, so repeated calls do not set the glow
    // again.
    if (notificationsMarker->IsActiveSelf() == shown) return;
    notificationsMarker->SetActive(shown);
    EffectController::Instance()->SetMaskedGlow(image, shown);
}

bool MenuButtonBehaviour::IsNotificationMarkerActive() const {
    // Reads the stored wish, so a disabled tab with a hidden marker still answers true while the
    // marker's parent is active.
    return _markerOn && notificationsMarker->Parent()->IsActive();
}

}  // namespace henvale
