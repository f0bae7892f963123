#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace henvale {

class Text;
class Toggle;

/// The hidden panel of the main menu: cheats, shortcuts and a test for each ad network.
class DeveloperMenu final : public Component {
public:
    Handle<Toggle> offlineToggle;
    Handle<Text> targetFrameRateText;
    Handle<Text> adButtonText;
    /// The ad tests add their status lines to it.
    Handle<Text> errorText;

    // Cheats and shortcuts (DeveloperMenu.cpp)
    void OnGetCoinsPressed();
    void OnGetCashPressed();
    void OnGetAbilityPressed();
    void OnStartChickensGoBoomMission();
    void OnStartChickensHuntMission();
    void OnStartHyperactiveMission();
    void OnRateAppDialogPressed();
    void OnResetGamePressed();
    void OnOfflineModeToogglePressed(bool state);
    void ToggleFPSCounter();
    void ForceChickensAsleep();
    void AnalyticsTestEvent();
    void UpdateTargetFrameRateText();

    // Ad tests (AdTests.cpp). Only the mediation test can lead to a reward.
    void OnMediationTestPressed();
    void OnFurtherNetworkTestPressed();
    void OnSecondNetworkTestPressed();
    void OnMainNetworkTestPressed();
    void OnCachingNetworkTestPressed();
    void OnKeyedNetworkTestPressed();
    void OnOfferWallTestPressed();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { UpdateTargetFrameRateText(); }

    static void StartTestNetworks();
    void Report(std::string_view status);

    bool _showingFps = false;
    bool _secondNetworkVideoRequested = false;
    bool _keyedVideoRequested = false;
    bool _offerWallContentRequested = false;
};

}  // namespace henvale
