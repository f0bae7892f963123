/*
 * Declares the settings dialog, whose public handlers answer its controls and whose private
 * refresh fills them in.
 */
#pragma once

#include "ui/views/DialogView.h"

namespace henvale {

class Text;
class Toggle;

/// Sound, music and frame rate.
class SettingsDialog final : public DialogView<SettingsDialog> {
public:
    const AudioEventData* toggleSound = nullptr;
    Handle<Toggle> sfxToggle;
    Handle<Toggle> musicToggle;
    Handle<Toggle> fpsToggle;
    Handle<Text> musicTitle;

    void OnOpened() override;

    void OnToggleSoundsPressed(bool state);
    void OnToggleMusicPressed(bool state);
    // Takes no state, unlike its neighbours: it reads `fpsToggle`, which must already show the new
    // choice.
    void OnToggleFPSPressed();
    void OnNextMusicTrackPressed();
    void OnPrivacyPolicyPressed();

private:
    void UpdateUI();
};

}  // namespace henvale
