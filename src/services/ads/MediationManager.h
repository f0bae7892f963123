#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/services/AdNetwork.h"

namespace henvale {

/// Starts the ad-mediation service, and shows its videos when `AdManager::USE_MEDIATION` is set. It lives for the
/// whole run.
class MediationManager final : public Component, public SingleInstance<MediationManager> {
public:
    static inline ClassWide<bool> AD_MANAGER_WAS_NULL;

    /// A reward was passed on a moment ago.
    bool RewardCallBackOnCooldown = false;

    static bool IsInitialized();
    static bool IsVideoAdReadyToShow();
    void ShowVideoAd();

    /// Both tell the ad manager shortly, unless a result is on its way already.
    void CallSuccesfulAdResultAfterDelay() { StartRoutine(CallAdResultAfterDelayRoutine(AdResult::FINISHED)); }
    void CallFailedAdResultAfterDelay() { StartRoutine(CallAdResultAfterDelayRoutine(AdResult::FAILED)); }

private:
    void Awake() override;
    void Start() override;

    static void MediationInitListener(const std::string& error);
    void MediationRewardedVideoListener(AdResult result);
    Routine LoadAdAfterFirstInit();
    Routine CallAdResultAfterDelayRoutine(AdResult result);
    Routine RewardCallbackCooldown();

    bool _resultPending = false;
};

}  // namespace henvale
