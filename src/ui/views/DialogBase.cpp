/*
 * Adds sound, music and a button lockout to the opening and closing of a view. What OnOpened
 * changes in the audio is undone in OnClosed, so an override of either has to call its base. The
 * lockout is a flag that a routine holds for a fixed time, and it blocks only those handlers that
 * ask for it.
 */
#include "ui/views/DialogBase.h"

#include "platform/device/Log.h"
#include "ui/audio/AudioController.h"
#include "ui/views/ViewManager.h"

namespace henvale {

void DialogBase::OnOpened() {
    ViewBase::OnOpened();
    if (AudioController* audio = AudioController::Instance(); audio && dampenGameSounds)
        audio->SetDampenGameSounds(true);
    if (tempBackgroundMusic) tempBackgroundMusic->Play();
    _buttonOnCooldown = false;
}

void DialogBase::OnClosed() {
    PlaySound(closeSound);
    if (closeEffect) closeEffect();
    if (AudioController* audio = AudioController::Instance()) {
        if (dampenGameSounds) audio->SetDampenGameSounds(false);
        if (tempBackgroundMusic) audio->StopTemporaryMusic();
    }
    ViewBase::OnClosed();
}

void DialogBase::StartButtonCooldown() {
    if (!_buttonOnCooldown) StartRoutine(ButtonCooldown());
}

bool DialogBase::IsOnCooldown(std::string_view buttonName) const {
    if (_buttonOnCooldown) Log::Warning("Tried to touch {} button while on cooldown.", buttonName);
    return _buttonOnCooldown;
}

bool DialogBase::RefusesBackButton() const {
    if (disableBackButton) Log::Info("prevented back button on dialog");
    return disableBackButton;
}

Routine DialogBase::CloseWhenOnTop() {
    while (ViewManager::Instance()->TopView() != this) co_await NextFrame();
    ViewManager::Instance()->CloseView();
}

Routine DialogBase::ButtonCooldown() {
    {
        // The inner block drops the flag before the action runs, so ActionAfterButtonCooldown
        // finds the buttons free and can start another cooldown.
        const ScopedFlag blocked(_buttonOnCooldown);
        co_await Seconds(BUTTON_COOLDOWN_IN_SECONDS);
    }
    ActionAfterButtonCooldown();
}

}  // namespace henvale
