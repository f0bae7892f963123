/*
 * Builds the loading screen and starts the services the app runs on. BuildLoaderScene adds the
 * services first, then the background, the logo and the LoadScene component, which receives the
 * name of the next scene and the bar that shows progress.
 */
#include "templates/scenes/LoaderScene.h"

#include "core/store/PurchaseManager.h"
#include "platform/device/BuildSettings.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/startup/InitializeAnalytics.h"
#include "services/startup/InitializeAttribution.h"
#include "services/startup/LoadScene.h"
#include "templates/ads/AdTemplates.h"
#include "templates/kit/Kit.h"
#include "templates/shop/ShopTemplates.h"

namespace henvale {

using namespace kit;

namespace {

/// Each has an object of its own, which it keeps across scenes if it needs to.
void AddServices(SceneObject& screen) {
    auto& ads = screen.AddChild("AdManager").Add<AdManager>();
    // The order within each pair matters: the general id comes first and the iPhone one second.
    // The line below keeps to the same order.
    ads.gameIds = {BuildSettings::AD_GAME_ID, BuildSettings::AD_GAME_ID_IPHONE};
    ads.secondNetworkAppIds = {BuildSettings::SECOND_NETWORK_APP_ID, BuildSettings::SECOND_NETWORK_APP_ID_IPHONE};
    ads.secondNetworkTestId = BuildSettings::SECOND_NETWORK_TEST_ID;
    screen.AddChild("MediationManager").Add<MediationManager>();
    InstallHouseVideo();

    screen.AddChild("AnalyticsManager").Add<AnalyticsManager>();
    screen.AddChild("InitializeAnalytics").Add<InitializeAnalytics>();
    screen.AddChild("InitializeAttribution").Add<InitializeAttribution>();
    screen.AddChild("PurchaseManager").Add<PurchaseManager>();
    // Registers the checkout sheet as the store's presenter. No sheet is created here; that
    // happens on each purchase request.
    InstallPurchaseSheet();
}

// Builds the bar with the line of text under it, and returns the LoadBar for the loader to drive.
// The egg is a child of the fill, anchored to its right edge, so it moves along as the fill
// widens.
LoadBar& AddProgress(SceneObject& root) {
    const ProgressBarParts bar =
        ProgressBar(root, {.name = "LoadBar", .tone = Tone::GOLD, .size = {520, 44}, .at = {0, -510}});
    // The egg rides on the end of the fill.
    Wiggle(
        Picture(bar.fill.Object(), {.art = "produce/egg_golden", .size = {55, 70}, .anchor = Anchor::RIGHT}).Object(),
        0.8f);
    Label(root, {.text = "Waking the hens...", .style = Type::COUNTER, .at = {0, -572}});
    return AddLoadBar(bar);
}

}  // namespace

void BuildLoaderScene(SceneObject& screen, std::string gameSceneName) {
    AddServices(screen);

    SceneObject& root = screen.AddChild("Loader").Stretch();
    Picture(root, {.name = "Background", .art = "backgrounds/loader"});
    Bob(Picture(root, {.name = "Logo", .art = "brand/logo", .at = {0, 340}}).Object(), 12);
    auto& loader = root.Add<LoadScene>();
    loader.loadSceneName = std::move(gameSceneName);
    loader.loadBar = AddProgress(root);
}

}  // namespace henvale
