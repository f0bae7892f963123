#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/services/AdNetwork.h"
#include "services/ads/AdPlacement.h"

namespace henvale {

/// The one way to a rewarded video. It lives for the whole run. The outcome of a request goes to the dialog that
/// owns the placement, as `OnAdFinished` or `OnWatchAdFailed`, and may arrive before the request returns.
class AdManager final : public Component, public SingleInstance<AdManager> {
public:
    static constexpr float FREE_AD_COOLDOWN_TIME_SECONDS = 30;
    static constexpr float FREE_AD_COOLDOWN_TIME_AFTER_LAST_REAL_AD = 15;

    /// Sends videos through the mediation service instead of the one ad network.
    static inline ClassWide<bool> USE_MEDIATION;
    static inline ClassWide<bool> adNetworkInitializationCalled;
    static inline ClassWide<bool> testVideoLoaded;

    /// An account's id on each kind of phone.
    struct PlatformIds {
        std::string_view android;
        std::string_view iPhone;
    };

    PlatformIds gameIds;
    PlatformIds secondNetworkAppIds;
    std::string_view secondNetworkTestId;
    bool useTestAds = true;

    /// Videos watched to the end in this run.
    int numberOfAdsShown = 0;
    std::string currentPlacementId;

    // Requests (AdManager.cpp)

    void RequestVideoAd(std::string_view placementId);
    /// An empty id asks about the network's default placement.
    static bool IsVideoAdReady(std::string_view placementId = {});

    void HandleAdResult(AdResult result);
    void OnRewardedAdFinished(std::string_view placementId, bool gotFreeRewardedAd);
    void OnAdSkipped();
    /// Acts as if the last requested video had been watched.
    void AdsDebugCallback() { OnRewardedAdFinished(currentPlacementId, false); }

    double LastAdFinishedTime() const { return lastAdFinishedTime; }
    double SecondsPassedAfterLastAdWasShown() const;

    // Rewards without a video (FreeAdSkip.cpp)

    /// Gives the reward at once if the rules allow it.
    bool ProceedWithFreeAdSkip(bool callBeforeLoadDialog, std::string_view zone);
    /// A yes starts the cooldown between free skips.
    bool IsThisAdRewardForFree(int minAdsShown);

    // The networks (Networks.cpp)

    /// Once a run. False if a mediated network could not be started.
    bool InitializeAdNetworks();
    /// Whether the service that shows the videos is up.
    static bool IsServiceInitialized();

    /// The developer menu's test of the further network. It never gives a reward.
    void LoadRewardedTestVideo();
    void ShowRewardedTestVideo();

private:
    void Awake() override;

    Routine ShowAdWhenReady(std::string zone);
    bool CanReachNetwork();
    void ShowVideo(const std::string& zone);
    Routine GiveUpWaiting(std::string zone);
    Routine AdResultCooldown();
    Routine FreeAdRewardCooldown();
    void ChooseAccounts();
    bool InitializeMediatedNetworks() const;

    std::string_view _gameId;
    std::string_view _secondNetworkAppId;
    double lastAdFinishedTime = -999999;
    int _adSkipsInARow = 0;
    bool adNetworkSupported = true;
    bool adNetworkInitialized = true;
    bool _showAdWhenReadyRunning = false;
    bool _adResultOnCooldown = false;
    bool freeAdRewardOnCooldown = false;
};

}  // namespace henvale
