#pragma once

#include <functional>
#include <string_view>

#include "ui/views/ViewBase.h"

namespace henvale {

struct MusicTrackData;

/// What every dialog has, whatever its class: its sounds and the lockout of its buttons.
class DialogBase : public ViewBase {
public:
    const AudioEventData* closeSound = nullptr;
    /// Leaves something behind to fade out, since the dialog itself goes at once.
    std::function<void()> closeEffect;
    /// Replaces the main music while the dialog is open.
    const MusicTrackData* tempBackgroundMusic = nullptr;
    bool dampenGameSounds = false;
    bool disableBackButton = false;

    void OnOpened() override;
    void OnClosed() override;

    /// Blocks the buttons for a while. A running lockout is not extended.
    void StartButtonCooldown();
    bool ButtonOnCooldown() const { return _buttonOnCooldown; }
    /// For button handlers, which return when it is true. Logs the refused press.
    bool IsOnCooldown(std::string_view buttonName) const;

protected:
    float BUTTON_COOLDOWN_IN_SECONDS = 0.5f;

    virtual void ActionAfterButtonCooldown() {}

    /// Logs the press that it refuses.
    bool RefusesBackButton() const;
    /// For a dialog that closes without a touch, when another may lie over it: `Hide` would close that one.
    Routine CloseWhenOnTop();

private:
    Routine ButtonCooldown();

    bool _buttonOnCooldown = false;
};

}  // namespace henvale
