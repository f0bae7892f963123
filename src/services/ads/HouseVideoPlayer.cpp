/*
 * Plays out the house video as a countdown on the game clock, then reports finished or skipped.
 * The back key, sound damping and music are taken at the start and given back at the end,
 * according to the dialog then on top.
 */
#include "services/ads/HouseVideoPlayer.h"

#include <cmath>

#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Time.h"
#include "platform/services/HouseVideo.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "ui/audio/AudioController.h"
#include "ui/views/DialogBase.h"
#include "ui/views/ViewManager.h"

namespace henvale {

void HouseVideoPlayer::Start() {
    _startTime = Time::Now();
    TakeOverGame(true);
}

void HouseVideoPlayer::Update() {
    const double elapsed = Time::Now() - _startTime;
    const double left = HouseVideo::DURATION - elapsed;
    if (left <= 0) return End(AdResult::FINISHED);
    // Rounded up, so 2.3 seconds left reads 3 and the label never shows 0.
    countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    countdownDial->fillAmount = static_cast<float>(left / HouseVideo::DURATION);
    skipButton->SetActive(elapsed >= HouseVideo::SKIPPABLE_AFTER);
}

void HouseVideoPlayer::End(AdResult result) {
    // A skip and the end of the countdown can both get here. Only the first goes on, so `finish`
    // is told once.
    if (Object().IsBeingDestroyed()) return;
    // Comes before `finish`, so that whatever the callback opens or plays is not overwritten by
    // the hand-back.
    TakeOverGame(false);
    Object().Destroy();
    finish(result);
}

/// Borrows the back key and the sound from the dialog below, or gives them back.
void HouseVideoPlayer::TakeOverGame(bool takeOver) const {
    ViewManager* views = ViewManager::Instance();
    AudioController* audio = AudioController::Instance();
    if (!views || !audio) return;
    // When giving back, the key stays blocked if a tutorial step is open.
    views->disableBackButton = takeOver || TutorialStepOverlay::IsOpen();

    const auto* dialog = dynamic_cast<const DialogBase*>(views->TopView());
    audio->SetDampenGameSounds(takeOver || (dialog && dialog->dampenGameSounds));
    if (takeOver) {
        audio->PlayTemporaryMusic(music);
    } else if (dialog && dialog->tempBackgroundMusic) {
        audio->PlayTemporaryMusicLooped(dialog->tempBackgroundMusic);
    } else {
        audio->StopTemporaryMusic();
    }
}

}  // namespace henvale
