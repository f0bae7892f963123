/*
 * Runs manual tests of the ad networks from button presses and reports progress in a short
 * on-screen log. StartTestNetworks has to initialise a network before its test can do anything
 * useful. Most handlers then work in two steps, so one press loads a video or content and a later
 * press shows it. They tell the steps apart either by asking the network whether it is ready or by
 * a flag kept in the menu object. Report receives the outcome of each branch before the matching
 * network call is made.
 */
#include "ui/developer/DeveloperMenu.h"

#include <algorithm>

#include "platform/device/BuildSettings.h"
#include "platform/graphics/Text.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationManager.h"

namespace henvale {

namespace {

constexpr int MAX_STATUS_LINES = 4;

}  // namespace

// Without the button label this returns before reporting, so the two opening status lines are
// missing as well.
void DeveloperMenu::OnEnable() {
    if (!adButtonText) return;
    const bool initialized = MediationManager::IsInitialized();
    adButtonText->SetText(initialized ? "Mediation (up)" : "Mediation (down)");
    Report(initialized ? "Mediation: initialised" : "Mediation: not initialised");
    Report(AdManager::testVideoLoaded ? "Further network: test video loaded" : "Further network: no test video loaded");
}

// The game itself starts only the networks that it shows videos from.
void DeveloperMenu::StartTestNetworks() {
    // Pairs each provider with the identifier that its Initialize call receives. The main network
    // is not in the table, so its test has to cope with finding it not initialised.
    const std::pair<AdProvider, std::string_view> accounts[] = {
        {AdProvider::FURTHER, BuildSettings::FURTHER_NETWORK_APP_ID},
        {AdProvider::SECOND, BuildSettings::SECOND_NETWORK_TEST_ID},
        {AdProvider::KEYED, BuildSettings::KEYED_NETWORK_KEY},
        {AdProvider::CACHING, BuildSettings::CACHING_NETWORK_APP_ID},
        {AdProvider::OFFER_WALL, BuildSettings::APP_ID},
    };
    for (const auto& [provider, id] : accounts) {
        AdNetwork& network = AdNetwork::Get(provider);
        // A network that is already running keeps its present setup. Only the ones started here
        // are put into test mode.
        if (!network.IsInitialized()) network.Initialize({.id = id, .testMode = true});
    }
}

// Keeps the newest four lines. Four lines contain three line breaks; a fifth brings the count to
// four, and the text up to and including the first break is dropped. One line goes per call, which
// is enough as long as a status has no line break of its own.
void DeveloperMenu::Report(std::string_view status) {
    std::string lines = errorText->GetText();
    if (!lines.empty()) lines += '\n';
    lines += status;
    if (std::ranges::count(lines, '\n') >= MAX_STATUS_LINES) lines.erase(0, lines.find('\n') + 1);
    errorText->SetText(lines);
}

void DeveloperMenu::OnMediationTestPressed() {
    if (!MediationManager::IsVideoAdReadyToShow()) return Report("Mediation: no video is ready");
    Report("Mediation: requesting a video");
    AdManager::Instance()->RequestVideoAd(AdPlacement::FREE_HARD_MONEY);
}

void DeveloperMenu::OnFurtherNetworkTestPressed() {
    // The loaded flag is tested first, so a waiting video is shown without asking about
    // initialisation. Otherwise this press only starts loading, and a later press shows the video
    // once the flag is up.
    if (AdManager::testVideoLoaded) {
        Report("Further network: showing the test video");
        AdManager::Instance()->ShowRewardedTestVideo();
    } else if (AdNetwork::Get(AdProvider::FURTHER).IsInitialized()) {
        Report("Further network: loading a test video");
        AdManager::Instance()->LoadRewardedTestVideo();
    } else {
        Report("Further network: not initialised");
    }
}

void DeveloperMenu::OnSecondNetworkTestPressed() {
    AdNetwork& network = AdNetwork::Get(AdProvider::SECOND);
    const std::string_view unit = BuildSettings::SECOND_NETWORK_TEST_UNIT;
    // The exchange raises the flag and returns its old value, so only the first press loads. Later
    // presses show the video or say that it is not loaded yet.
    if (!std::exchange(_secondNetworkVideoRequested, true)) {
        Report("Second network: loading a video");
        network.Load(unit);
    } else if (network.IsReady(unit)) {
        Report("Second network: showing the video");
        network.Show(unit);
    } else {
        Report("Second network: not loaded yet");
    }
}

void DeveloperMenu::OnMainNetworkTestPressed() {
    AdNetwork& network = AdNetwork::Get(AdProvider::MAIN);
    if (!network.IsInitialized()) {
        Report("Main network: not initialised");
    } else if (network.IsReady()) {
        Report("Main network: showing the default video");
        network.Show({});
    } else {
        Report("Main network: loading a video");
        network.Load(AdPlacement::FREE_HARD_MONEY);
    }
}

// Readiness comes from the network itself and no flag is kept, so a press loads again whenever
// nothing is ready.
void DeveloperMenu::OnCachingNetworkTestPressed() {
    AdNetwork& network = AdNetwork::Get(AdProvider::CACHING);
    if (network.IsReady()) {
        Report("Caching network: showing the cached video");
        network.Show({});
    } else {
        Report("Caching network: caching a video");
        network.Load({});
    }
}

void DeveloperMenu::OnKeyedNetworkTestPressed() {
    AdNetwork& network = AdNetwork::Get(AdProvider::KEYED);
    // The flag starts false, so odd presses load and even presses show.
    _keyedVideoRequested = !_keyedVideoRequested;
    if (_keyedVideoRequested) {
        Report("Keyed network: loading an interstitial");
        network.Load({});
    } else {
        Report("Keyed network: showing the interstitial");
        network.Show({});
    }
}

void DeveloperMenu::OnOfferWallTestPressed() {
    AdNetwork& network = AdNetwork::Get(AdProvider::OFFER_WALL);
    const std::string_view placement = BuildSettings::OFFER_WALL_PLACEMENT;
    if (!network.IsInitialized()) {
        Report("Offer wall: the service must be connected first");
    } else if (!std::exchange(_offerWallContentRequested, true)) {
        Report("Offer wall: requesting content");
        network.Load(placement);
    } else if (network.IsReady(placement)) {
        Report("Offer wall: showing the content");
        // Lowering the flag before showing makes the next press request new content instead of
        // looking for the content just used.
        _offerWallContentRequested = false;
        network.Show(placement);
    } else {
        Report("Offer wall: the content is not ready yet");
    }
}

}  // namespace henvale
