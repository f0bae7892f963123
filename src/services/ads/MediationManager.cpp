/*
 * Wraps the mediation service for the ad manager. It starts the service, then has the ad manager
 * start its networks, and later sends each video's result back after a short delay. Two flags thin
 * out repeated callbacks on the way.
 */
#include "services/ads/MediationManager.h"

#include "platform/device/BuildSettings.h"
#include "platform/device/Log.h"
#include "services/ads/AdManager.h"

namespace henvale {

namespace {

constexpr float RETRY_SECONDS = 0.5f;
constexpr float RESULT_DELAY_SECONDS = 0.2f;
constexpr float REWARD_COOLDOWN_SECONDS = 2;

AdNetwork& Service() {
    return AdNetwork::Get(AdProvider::MEDIATION);
}

}  // namespace

void MediationManager::Awake() {
    if (Instance()) return SetEnabled(false);
    ClaimInstance();
    Object().KeepAcrossScenes();
}

void MediationManager::Start() {
    Service().Initialize({.id = BuildSettings::MEDIATION_APP_KEY}, MediationInitListener);
    if (AdManager* ads = AdManager::Instance()) {
        ads->InitializeAdNetworks();
        return;
    }
    // The networks still have to be started, so a routine takes over the wait for the ad manager.
    AD_MANAGER_WAS_NULL = true;
    Log::Error("MediationManager.Start: there is no AdManager yet.");
    StartRoutine(LoadAdAfterFirstInit());
}

void MediationManager::MediationInitListener(const std::string& error) {
    if (!error.empty()) Log::Error("{}", error);
}

// Checks every half second until the service is up and the ad manager exists. It has no time
// limit.
Routine MediationManager::LoadAdAfterFirstInit() {
    while (!IsInitialized() || !AdManager::Instance()) co_await RealSeconds(RETRY_SECONDS);
    AdManager::Instance()->InitializeAdNetworks();
}

bool MediationManager::IsInitialized() {
    return Service().IsInitialized();
}

bool MediationManager::IsVideoAdReadyToShow() {
    return Service().IsReady();
}

void MediationManager::ShowVideoAd() {
    if (!IsVideoAdReadyToShow()) return Log::Warning("MediationManager.ShowVideoAd: no video is ready.");
    Service().Show({}, {.onResult = Bind(*this, &MediationManager::MediationRewardedVideoListener)});
}

void MediationManager::MediationRewardedVideoListener(AdResult result) {
    // A skipped video is passed on as failed too. Failures neither check nor start the reward
    // cooldown.
    if (result != AdResult::FINISHED) return CallFailedAdResultAfterDelay();
    // A second reward callback within 2 seconds is taken as a repeat and dropped.
    if (RewardCallBackOnCooldown) return;
    StartRoutine(RewardCallbackCooldown());
    CallSuccesfulAdResultAfterDelay();
}

Routine MediationManager::CallAdResultAfterDelayRoutine(AdResult result) {
    // The first result wins: a failure reported 0.1 seconds after a finish is dropped, as the
    // finish is still waiting out its 0.2 seconds.
    if (_resultPending) co_return;
    const ScopedFlag pending(_resultPending);
    co_await RealSeconds(RESULT_DELAY_SECONDS);
    // Looked up only after the delay, as the ad manager may be gone by then.
    if (AdManager* ads = AdManager::Instance()) ads->HandleAdResult(result);
}

Routine MediationManager::RewardCallbackCooldown() {
    const ScopedFlag cooldown(RewardCallBackOnCooldown);
    co_await RealSeconds(REWARD_COOLDOWN_SECONDS);
}

}  // namespace henvale
