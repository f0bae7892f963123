// Starting the ad networks, and the developer's test video.

#include <stdexcept>

#include "platform/device/BuildSettings.h"
#include "platform/device/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationManager.h"

namespace henvale {

namespace {

#if defined(__APPLE__)
constexpr bool ON_IPHONE = true;
#else
constexpr bool ON_IPHONE = false;
#endif

#if defined(__ANDROID__)
constexpr bool ON_ANDROID = true;
#else
constexpr bool ON_ANDROID = false;
#endif

std::string_view ForThisPlatform(const AdManager::PlatformIds& ids) {
    // Any platform that is not Apple's gets the Android id, desktop builds included.
    return ON_IPHONE ? ids.iPhone : ids.android;
}

/// A vendor's start-up may throw, which must not keep the game from starting.
bool TryInitialize(AdProvider provider, std::string_view accountId) {
    try {
        AdNetwork::Get(provider).Initialize({.id = accountId, .testMode = false, .mayUsePersonalData = false});
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("AdManager.InitializeAdNetworks ERROR. Stacktrace: {}", error.what());
        return false;
    }
}

void OnTestVideoLoaded(const std::string& error) {
    // An empty error text means success. On failure `testVideoLoaded` keeps the false it was given
    // before the load.
    if (!error.empty()) return Log::Error("RewardedVideo ad failed to load with error: {}", error);
    Log::Info("RewardedVideo ad loaded.");
    AdManager::testVideoLoaded = true;
}

}  // namespace

void AdManager::ChooseAccounts() {
    _gameId = ForThisPlatform(gameIds);
    // The test id applies only on Android with `useTestAds` set. An iPhone build takes its own id
    // even when the flag is on.
    _secondNetworkAppId = ON_ANDROID && useTestAds ? secondNetworkTestId : ForThisPlatform(secondNetworkAppIds);
    // A missing id is only logged, and start-up goes on.
    if (_gameId.empty()) Log::Error("AdManager: no game id is set for the ad network.");
    if (_secondNetworkAppId.empty()) Log::Error("AdManager: no game id is set for the second ad network.");
}

bool AdManager::InitializeAdNetworks() {
    // Both `Awake` and the mediation manager may call this. A repeated call does nothing and
    // answers true, even if the first one answered false.
    if (adNetworkInitializationCalled) return true;
    // Set before any network is tried, so it says that start-up was attempted, not that it worked.
    // `IsServiceInitialized` answers the latter.
    adNetworkInitializationCalled = true;
    // The main network's result is not part of the answer. Without mediation the method returns
    // true even if this fails.
    TryInitialize(AdProvider::MAIN, _gameId);
    return !USE_MEDIATION || InitializeMediatedNetworks();
}

// Every network is tried even when an earlier one fails, and only the second network's result
// decides the answer.
bool AdManager::InitializeMediatedNetworks() const {
    TryInitialize(AdProvider::FURTHER, BuildSettings::FURTHER_NETWORK_APP_ID);
    const bool secondStarted = TryInitialize(AdProvider::SECOND, BuildSettings::SECOND_NETWORK_APP_ID);
    TryInitialize(AdProvider::KEYED, BuildSettings::KEYED_NETWORK_KEY);
    TryInitialize(AdProvider::CACHING, BuildSettings::CACHING_NETWORK_APP_ID);
    return secondStarted;
}

bool AdManager::IsServiceInitialized() {
    // With mediation on, the main network's own state does not count.
    if (USE_MEDIATION) return MediationManager::IsInitialized();
    return AdNetwork::Get().IsSupported() && AdNetwork::Get().IsInitialized();
}

void AdManager::LoadRewardedTestVideo() {
    AdNetwork& network = AdNetwork::Get(AdProvider::FURTHER);
    if (!network.IsInitialized()) return Log::Error("AdManager.LoadRewardedTestVideo: the SDK is not initialised.");
    // Cleared first, so that an earlier video does not pass for the new one while it loads or if
    // it fails.
    testVideoLoaded = false;
    network.Load(BuildSettings::FURTHER_NETWORK_PLACEMENT, OnTestVideoLoaded);
}

void AdManager::ShowRewardedTestVideo() {
    if (!testVideoLoaded) return Log::Info("Ad not loaded. Click load to request an ad.");
    // One load is good for one showing. The next needs another `LoadRewardedTestVideo`.
    testVideoLoaded = false;
    const AdCallbacks callbacks{
        .onResult =
            [](AdResult result) {
                // Finished and skipped both count as closed. The callbacks only write to the log
                // and never reach `HandleAdResult`, so no reward can follow.
                if (result != AdResult::FAILED) Log::Info("Rewarded video ad did close.");
            },
        .onImpression = [] { Log::Info("RewardedVideo ad logged impression."); },
        .onClicked = [] { Log::Info("RewardedVideo ad clicked."); },
        .onAbandoned =
            [] {
                Log::Error("Rewarded video activity destroyed without being closed first.");
                Log::Error("Game should resume. User should not get a reward.");
            },
    };
    AdNetwork::Get(AdProvider::FURTHER).Show(BuildSettings::FURTHER_NETWORK_PLACEMENT, callbacks);
}

}  // namespace henvale
