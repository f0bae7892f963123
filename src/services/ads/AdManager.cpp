/*
 * Takes one video request at a time from a dialog's button press to its outcome. A request shows
 * the loading dialog, may be settled by a free skip, and otherwise polls each frame until a video
 * is ready, the dialog times out or the dialog is closed. Results come back through
 * `HandleAdResult`, from the network directly or from the mediation manager. They are passed on by
 * `currentPlacementId`, which must therefore keep its value until the outcome is in.
 */
#include "services/ads/AdManager.h"

#include "core/controller/GameController.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "services/ads/LoadDialog.h"
#include "services/ads/MediationManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

/// How long the loading dialog shows its failure.
constexpr float FAILURE_NOTICE_SECONDS = 1.5f;
constexpr float AD_RESULT_COOLDOWN_SECONDS = 2;

/// `Hide` closes the top view, so the loading dialog must outwait whatever has opened over it.
bool IsLoadDialogCovered() {
    // False when the loading dialog is closed, so callers that wait on this stop waiting once it
    // is gone.
    return LoadDialog::IsOpen() && ViewManager::Instance()->TopView() != LoadDialog::Instance();
}

bool IsPlayerOnline() {
    const GameController* controller = GameController::InstanceOrNull();
    return controller && controller->IsOnline();
}

}  // namespace

void AdManager::Awake() {
    if (Instance()) {
        // The first instance keeps its state and its networks. A later one turns itself off before
        // it claims or starts anything.
        Log::Warning("Disabling duplicate AdManager object - only one is allowed per scene!");
        return SetEnabled(false);
    }
    ClaimInstance();
    Object().KeepAcrossScenes();
    ChooseAccounts();
    // With mediation on, `MediationManager` makes this call instead, once it has started its own
    // service.
    if (!USE_MEDIATION) InitializeAdNetworks();
}

bool AdManager::IsVideoAdReady(std::string_view placementId) {
    if (!Instance() || !adNetworkInitializationCalled) {
        Log::Warning("AdManager.IsVideoAdReady: adNetworkInitializationCalled is still false.");
        return false;
    }
    // The mediation service picks the video itself, so the placement plays no part in this answer.
    if (USE_MEDIATION) return MediationManager::IsVideoAdReadyToShow();
    return IsServiceInitialized() && AdNetwork::Get().IsReady(placementId);
}

void AdManager::RequestVideoAd(std::string_view placementId) {
    Log::Info("requesting ad: {}", placementId);
    // The check comes before `currentPlacementId` is written, so a refused second request cannot
    // redirect the first one's outcome.
    if (_showAdWhenReadyRunning) {
        return Log::Warning("AdManager.ShowAdWhenReady: _showAdWhenReadyRunning already true with placementId: {}",
                            placementId);
    }
    currentPlacementId = placementId;
    StartRoutine(ShowAdWhenReady(currentPlacementId));
}

// The zone is taken by value because the routine lives on over many frames, after the caller's
// string may have changed.
Routine AdManager::ShowAdWhenReady(std::string zone) {
    if (zone.empty()) {
        Log::Error("AdManager.ShowAdWhenReady: zone is an empty string");
        co_return;
    }
    // Stays set until the routine ends, on whichever path, including the whole of `GiveUpWaiting`.
    // Until then further requests are refused.
    const ScopedFlag running(_showAdWhenReadyRunning);
    LoadDialog::Show();
    if (!CanReachNetwork()) {
        AnalyticsManager::LogAdLoadDialogSkipped(adNetworkSupported);
        LoadDialog::Hide();
        if (auto* effects = EffectController::Instance()) effects->SmallToLargeTextEffect("No ad available!");
        OnAdSkipped();
        co_return;
    }
    // A free skip has by now hidden the loading dialog and given the reward, so nothing is left to
    // do.
    if (ProceedWithFreeAdSkip(true, zone)) co_return;

    // `waited` is false only on the first pass, so a video that was ready at once is not logged as
    // one the player waited for.
    for (bool waited = false; LoadDialog::IsOpen(); waited = true) {
        if (!IsLoadDialogCovered()) {
            // Readiness is asked before the time-out, so a video that arrives in the very frame of
            // the time-out is still shown.
            if (IsVideoAdReady(zone)) {
                if (waited) AnalyticsManager::LogAdStartedAfterLoadingDialog();
                ShowVideo(zone);
                co_return;
            }
            if (LoadDialog::Instance()->TimedOut()) {
                co_await GiveUpWaiting(zone);
                co_return;
            }
        }
        co_await NextFrame();
    }
    // The loading dialog was closed while waiting. The owner still has to hear that no video came.
    OnAdSkipped();
}

/// A network that is still starting up is worth waiting for, unless the device is offline.
bool AdManager::CanReachNetwork() {
    adNetworkSupported = USE_MEDIATION || AdNetwork::Get().IsSupported();
    adNetworkInitialized = IsServiceInitialized();
    // An unsupported network fails at once. A service that is already up passes even when offline,
    // and one still starting passes only when online.
    return adNetworkSupported && (adNetworkInitialized || IsPlayerOnline());
}

void AdManager::ShowVideo(const std::string& zone) {
    // The cooldown is against one video's result coming twice. This video's dialog must get its own answer.
    _adResultOnCooldown = false;
    GameController::OnRewardedAdStart(zone);
    // Closed before the video starts, while the loading dialog is known to be the top view.
    LoadDialog::Hide();
    AnalyticsManager::LogStartedWatchingAd(zone);
    if (USE_MEDIATION) {
        MediationManager::Instance()->ShowVideoAd();
    } else {
        AdNetwork::Get().Show(zone, {.onResult = Bind(*this, &AdManager::HandleAdResult)});
    }
}

Routine AdManager::GiveUpWaiting(std::string zone) {
    AnalyticsManager::LogAdLoadDialogTimedOut(adNetworkInitialized, IsPlayerOnline());
    if (ProceedWithFreeAdSkip(false, zone)) co_return;
    // Leaves the failure text readable. If another view opens meanwhile, the loop below waits for
    // it to go before hiding.
    co_await Seconds(FAILURE_NOTICE_SECONDS);
    while (IsLoadDialogCovered()) co_await NextFrame();
    LoadDialog::Hide();
    OnAdSkipped();
}

void AdManager::HandleAdResult(AdResult result) {
    if (_adResultOnCooldown) {
        return Log::Error(
            "AdManager.AdResultCooldown: HandleAdResult called too soon again. Should not happen but this avoids "
            "problems.");
    }
    // Starts before the outcome is passed on, so a repeated callback finds the flag set.
    StartRoutine(AdResultCooldown());

    const bool finished = result == AdResult::FINISHED;
    if (finished) Log::Info("user finished showing ad");
    // Skipped and failed differ only in this log. The owner hears the same failure for both.
    AnalyticsManager::LogAdResult(!finished, result == AdResult::SKIPPED, currentPlacementId);
    if (finished) {
        OnRewardedAdFinished(currentPlacementId, false);
    } else {
        OnAdSkipped();
    }
}

Routine AdManager::AdResultCooldown() {
    const ScopedFlag cooldown(_adResultOnCooldown);
    co_await RealSeconds(AD_RESULT_COOLDOWN_SECONDS);
}

void AdManager::OnRewardedAdFinished(std::string_view placementId, bool gotFreeRewardedAd) {
    if (placementId.empty()) {
        return Log::Error("ERROR: AdManager.OnRewardedAdFinished(string placementId): placementId was null!");
    }
    // Only a real video ends the run of free skips and moves the time of the last video. A free
    // reward leaves both as they were.
    if (!gotFreeRewardedAd) {
        _adSkipsInARow = 0;
        AnalyticsManager::LogFinishedWatchingAd(placementId);
        ++numberOfAdsShown;
        lastAdFinishedTime = Time::SinceStartup();
    }
    const AdPlacement::Owner* owner = AdPlacement::FindOwner(placementId);
    if (!owner) {
        Log::Error("OnRewardedAdFinished default switch case, placementId not found: {}", placementId);
    } else if (!owner->giveReward()) {
        // The owner is known but its dialog no longer exists, so the reward is lost and only
        // logged.
        Log::Error(
            "AdManager.OnRewardedAdFinished caught exception with placementId: {} . Stacktrace: its dialog is gone",
            placementId);
    }
}

void AdManager::OnAdSkipped() {
    AnalyticsManager::LogNormalAdSkipEvent(currentPlacementId, IsPlayerOnline());
    if (currentPlacementId.empty()) return Log::Warning("WARNING: OnAdSkipped currentPlacementId is empty.");
    if (const AdPlacement::Owner* owner = AdPlacement::FindOwner(currentPlacementId)) owner->reportFailure();
}

double AdManager::SecondsPassedAfterLastAdWasShown() const {
    // Before the first video this is about 999999 seconds or more, so the wait after a real video
    // never blocks then.
    return Time::SinceStartup() - lastAdFinishedTime;
}

}  // namespace henvale
