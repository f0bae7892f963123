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
}

void MenuButtonBehaviour::SetNotificationsMarker(bool on) {
    if (notificationsMarker->IsActiveSelf() == on) return;
    notificationsMarker->SetActive(on);
    EffectController::Instance()->SetMaskedGlow(image, on);
}

bool MenuButtonBehaviour::IsNotificationMarkerActive() const {
    return notificationsMarker->IsActive();
}

}  // namespace henvale
