/*
 * Runs the dialog through one video request at a time. A press sets `_watchAdPressed` and locks
 * the back button, and either ad result clears both. Success also reports to the controller and
 * plays the effect and music, while `Update` keeps the count of boosts current.
 */
#include "progression/boosts/AdBoostStartDialog.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "ui/audio/AudioController.h"

namespace henvale {

void AdBoostStartDialog::OnOpened() {
    // The panel is left on after a finished video, so each opening has to hide it again.
    boostEnabledPanel->SetActive(false);
    DialogView::OnOpened();
    PlayView::disableRoomAndUpgradeButtons = true;
    _watchAdPressed = false;
    disableBackButton = false;
    ShowBoostsLeft();
}

void AdBoostStartDialog::OnClosed() {
    PlayView::disableRoomAndUpgradeButtons = false;
    DialogView::OnClosed();
}

void AdBoostStartDialog::ShowBoostsLeft() {
    const int left = Game::Controller().AdBoostsLeft();
    // Runs every frame, so it stops unless the count has changed. Going from 1 to 0 rewrites the
    // text and hides the watch button.
    if (std::exchange(_shownBoostsLeft, left) == left) return;
    boostsLeftText->SetText("You have <color=#45DB46FF>" + std::to_string(left) +
                            " more</color> ad boosts that you can use today!");
    watchAdButton->SetActive(left > 0);
}

void AdBoostStartDialog::OnWatchAdPressed() {
    StartButtonCooldown();
    // Refuses a second press until the first request has finished or failed, so one press leads to
    // one video.
    if (std::exchange(_watchAdPressed, true)) return Log::Warning("AdBoostStartDialog.OnWatchPressed already pressed");
    disableBackButton = true;
    AdManager::Instance()->RequestVideoAd(AdPlacement::PROFIT_BOOST);
}

void AdBoostStartDialog::OnAdFinished() {
    _watchAdPressed = false;
    disableBackButton = false;
    Game::Controller().OnFinishedProfitBoostAd();
    boostEnabledPanel->SetActive(true);
    boostEnabledPanel->Get<Animator>()->SetTrigger(SHOW_EFFECT);
    if (AudioController* audio = AudioController::Instance()) {
        audio->SetDampenGameSounds(false);
        audio->PlayTemporaryMusic(boostEnabledMusic);
    }
}

void AdBoostStartDialog::OnWatchAdFailed() {
    if (!Game::Controller().IsOnline()) Log::Info("AdBoostStartDialog.OnWatchAdFailed. Ad skipped. Game Is OFFLINE.");
    disableBackButton = false;
    _watchAdPressed = false;
}

}  // namespace henvale
