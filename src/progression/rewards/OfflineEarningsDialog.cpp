/*
 * Carries the player's offline earnings from the moment the dialog opens to the reward dialog that
 * pays them. A collect press hides the dialog at once, while a watch press requests a video whose
 * result arrives in one of two static callbacks. Both paths end in `OnClosed`, which hands over
 * the reward and reads `_adFinishedCalled` to choose the doubled or the plain amount. The
 * callbacks can run with no dialog open, so they keep their flags class-wide and ask `IsOpen`
 * before they touch the instance.
 */
#include "progression/rewards/OfflineEarningsDialog.h"

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

// The class-wide flags outlive an opening. If they were not cleared here, a video finished during
// the last opening would double this one too.
void OfflineEarningsDialog::OnOpened() {
    viewClosed = _collectPressed = _watchAdPressed = false;
    _watchAdFailed = false;
    _adFinishedCalled = false;
    DialogView::OnOpened();
    AddTimeAway();
    BUTTON_COOLDOWN_IN_SECONDS = 1;
    EffectController::Instance()->StartMaskedGlow(doubleButton);
}

void OfflineEarningsDialog::OnClosed() {
    // The exchange lets only the first close of an opening through. A second one logs and leaves,
    // so the reward is not set again.
    if (std::exchange(viewClosed, true)) return Log::Warning("OfflineEarningsDialog.OnClosed: viewClosed already true");
    EffectController::Instance()->EndMaskedGlow(doubleButton);
    // Must come before `Show`, because the reward dialog displays what has been set by then.
    SetOfflineReward(/*doubled=*/_adFinishedCalled);
    DialogView::OnClosed();
    CollectRewardDialog::Show();
}

// The controller hears of the return first, and has added what was earned this time.
void OfflineEarningsDialog::OnApplicationPause(bool paused) {
    if (!paused && Game::Controller().GetSoftCurrencyEarnedSinceLastPlay() != _shownEarnings) AddTimeAway();
}

// The time is added to what is already shown, while the earnings are read afresh as a total and
// replace the old figure.
void OfflineEarningsDialog::AddTimeAway() {
    _shownTimeAway += DateTime::Now() - Game::State().lastPlayTime;
    _shownEarnings = Game::Controller().GetSoftCurrencyEarnedSinceLastPlay();
    timeSinceLastPlayText->SetText(StringFormatUtility::AnalogTime(_shownTimeAway));
    softEarnedText->SetText(_shownEarnings.ToString());
}

// A press has to pass the cooldown first and then both flags, so Collect and Watch block each
// other. The cooldown starts before the flags are looked at, which means that a press they refuse
// starts it as well.
bool OfflineEarningsDialog::TakePress(const char* handlerName) {
    const std::string handler = fmt::format("OfflineEarningsDialog.{}", handlerName);
    if (IsOnCooldown(handler)) return false;
    StartButtonCooldown();
    if (!_collectPressed && !_watchAdPressed) return true;
    Log::Warning("{} {} already true", handler, _collectPressed ? "_collectPressed" : "_watchAdPressed");
    return false;
}

// Runs when the cooldown ends and takes presses again. `_adFinishedCalled` is left alone, since
// `OnClosed` still needs it to pick the doubled amount.
void OfflineEarningsDialog::ActionAfterButtonCooldown() {
    _collectPressed = _watchAdPressed = disableBackButton = false;
    _watchAdFailed = false;
}

void OfflineEarningsDialog::OnCollectPressed() {
    if (!TakePress("OnCollectPressed")) return;
    _collectPressed = true;
    AnalyticsManager::LogClickedUIButton("CollectOfflineEarnings");
    Hide();
}

void OfflineEarningsDialog::OnWatchAdPressed() {
    // Tested before `TakePress`, so a press that comes too early starts no cooldown and sets no
    // flag, and Collect stays available.
    if (AdManager::USE_MEDIATION && !MediationManager::IsInitialized()) {
        return Log::Error("OfflineEarningsDialog.OnWatchAdPressed: the mediation service is not initialised yet");
    }
    if (!TakePress("OnWatchAdPressed")) return;
    _watchAdPressed = true;
    AnalyticsManager::LogClickedUIButton("OfflineEarningsDouble");
    AdManager::Instance()->RequestVideoAd(AdPlacement::OFFLINE_EARNINGS);
}

void OfflineEarningsDialog::OnAdFinished() {
    // The first result counts. Once either flag is set, a repeated or contradicting callback is
    // only logged.
    if (_adFinishedCalled) return Log::Warning("OfflineEarningsDialog.OnAdFinished: _adFinishedCalled already true");
    if (_watchAdFailed) return Log::Warning("OfflineEarningsDialog.OnAdFinished: _watchAdFailed already true");
    _adFinishedCalled = true;
    GameController::OnFinishedOfflineEarningsDoubleAd();
    CloseAfterVideo();
}

void OfflineEarningsDialog::OnWatchAdFailed() {
    if (IsOpen()) Instance()->disableBackButton = false;
    if (_watchAdFailed) return Log::Warning("OfflineEarningsDialog.OnWatchAdFailed: _watchAdFailed already true");
    if (_adFinishedCalled) return Log::Warning("OfflineEarningsDialog.OnWatchAdFailed: _adFinishedCalled already true");
    _watchAdFailed = true;
    // The two branches differ in their log line only. The payout is plain in both because
    // `_adFinishedCalled` stays false.
    if (Game::Controller().IsOnline()) {
        Log::Warning("OfflineEarningsDialog.OnWatchAdFailed while user is online. Giving normal payout.");
    } else {
        Log::Warning("OfflineEarningsDialog.OnWatchAdFailed. Game is not online. Giving normal payout.");
    }
    CloseAfterVideo();
}

// A wheel that was still turning may have put its prize on top during the video.
void OfflineEarningsDialog::CloseAfterVideo() {
    if (IsOpen()) Instance()->StartRoutine(Instance()->CloseWhenOnTop());
}

void OfflineEarningsDialog::SetOfflineReward(bool doubled) {
    CollectRewardDialog::SetRewardItem(GameController::GetOfflineEarningsAsReward(doubled), /*skipFirstPhase=*/true);
}

}  // namespace henvale
