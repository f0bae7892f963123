/*
 * Trades a video for the timed gift, then closes itself whether the ad finished or failed. The
 * reward is reported to the controller only on success.
 */
#include "progression/boosts/TimedGiftDialog.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "ui/audio/AudioController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void TimedGiftDialog::OnOpened() {
    profitBoostTimeText->SetText(StringFormatUtility::Number(GameEconomy::timedGiftProfitTime) + "s");
    DialogView::OnOpened();
    PlayView::disableRoomAndUpgradeButtons = true;
    BUTTON_COOLDOWN_IN_SECONDS = 1;
}

void TimedGiftDialog::OnClosed() {
    PlayView::disableRoomAndUpgradeButtons = false;
    DialogView::OnClosed();
}

void TimedGiftDialog::OnWatchAdPressed() {
    // A press during the cooldown is dropped here, before it can request a second video. The back
    // button stays locked until the cooldown ends or the ad reports back, whichever is first.
    if (IsOnCooldown("TimeGiftDialog.OnWatchAdPressed")) return;
    StartButtonCooldown();
    disableBackButton = true;
    AdManager::Instance()->RequestVideoAd(AdPlacement::TIMED_GIFT);
}

void TimedGiftDialog::OnAdFinished() {
    Game::Controller().OnFinishedTimedGiftAd();
    disableBackButton = false;
    if (AudioController* audio = AudioController::Instance()) audio->PlayGUISound(boostEnabledSound);
    StartRoutine(CloseWhenOnTop());
}

void TimedGiftDialog::OnWatchAdFailed() {
    disableBackButton = false;
    StartRoutine(CloseWhenOnTop());
}

}  // namespace henvale
