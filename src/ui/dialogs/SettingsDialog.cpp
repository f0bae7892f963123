/*
 * Shows the current sound, music and frame-rate settings and passes changes on to their owners.
 * The dialog keeps no copy of them: UpdateUI reads them from AudioController and the game's
 * settings on opening and after a change of track, and the toggle handlers write straight back.
 */
#include "ui/dialogs/SettingsDialog.h"

#include "core/controller/Game.h"
#include "platform/controls/Toggle.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "ui/audio/AudioController.h"
#include "ui/widgets/PageLink.h"

namespace henvale {

void SettingsDialog::OnOpened() {
    DialogView::OnOpened();
    UpdateUI();
}

void SettingsDialog::UpdateUI() {
    const AudioController* audio = AudioController::Instance();
    if (!audio) return Log::Error("SettingsDialog.UpdateUI: AudioController is null");
    // Set without notifying, because filling in the stored state is not a press and must not set
    // off a toggle's handler.
    musicToggle->SetOnWithoutNotify(audio->IsMusicOn());
    sfxToggle->SetOnWithoutNotify(audio->IsSoundsOn());
    if (const MusicTrackData* track = audio->CurrentMusicTrack()) musicTitle->SetText("Music: " + track->title);
    fpsToggle->SetOnWithoutNotify(Game::Controller().appSettings.IsHigherFPSModeEnabled());
}

void SettingsDialog::OnToggleSoundsPressed(bool state) {
    PlaySound(toggleSound);
    if (AudioController* audio = AudioController::Instance()) audio->SetSfxOn(state);
}

void SettingsDialog::OnToggleMusicPressed(bool state) {
    PlaySound(toggleSound);
    if (AudioController* audio = AudioController::Instance()) audio->SetMusicOn(state);
}

void SettingsDialog::OnToggleFPSPressed() {
    PlaySound(toggleSound);
    GameController* game = GameController::InstanceOrNull();
    if (!game) return Log::Error("SettingsDialog.OnToggleFPSPressed: appSettings null (or GameController.Instance)");
    // The choice is stored first, since SetTargetFrameRate is given no rate of its own.
    game->appSettings.targetFrameRate =
        fpsToggle->IsOn() ? AppSettings::HIGHER_FRAME_RATE : AppSettings::LOWER_FRAME_RATE;
    game->SetTargetFrameRate();
}

void SettingsDialog::OnNextMusicTrackPressed() {
    if (AudioController* audio = AudioController::Instance()) audio->PlayNextMusicTrack();
    // The title has to be read again, as the track has just changed.
    UpdateUI();
}

void SettingsDialog::OnPrivacyPolicyPressed() {
    PageLink::Open(BuildSettings::PRIVACY_POLICY_URL);
}

}  // namespace henvale
