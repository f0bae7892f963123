/*
 * Loads the next scene in a held state while a routine polls the ad services every tenth of a
 * second. The routine ends when they are ready, when ads aren't supported or when the wait runs
 * out, and each of these ways leads to the same release of the scene.
 */
#include "services/startup/LoadScene.h"

#include "platform/device/Log.h"
#include "platform/device/Reachability.h"
#include "platform/scene/Scene.h"
#include "services/ads/AdManager.h"
#include "ui/hud/LoadBar.h"

namespace henvale {

namespace {

constexpr float MAX_WAIT_SECONDS = 10;
constexpr float MAX_OFFLINE_WAIT_SECONDS = 2;
constexpr float POLL_SECONDS = 0.1f;

}  // namespace

void LoadScene::Start() {
    ShowProgress(0);
    // The held load has to be requested before the routine starts, because the routine ends by
    // allowing its activation.
    LoadSceneAsync(loadSceneName, false);
    StartRoutine(CheckAdStatus());
}

void LoadScene::LoadSceneAsync(const std::string& sceneName, bool allowSceneActivationRightAway) {
    Scene::LoadHeld(sceneName);
    if (allowSceneActivationRightAway) Scene::AllowActivation();
}

void LoadScene::StartLoadScene() const {
    Scene::Load(loadSceneName);
}

Routine LoadScene::CheckAdStatus() {
    co_await EndOfFrame();
    float maxWait = MAX_WAIT_SECONDS;
    for (int polls = 1;; ++polls) {
        // The second condition makes the switch and its warning happen once. The limit isn't
        // raised again if the connection returns.
        if (!Reachability::IsOnline() && maxWait != MAX_OFFLINE_WAIT_SECONDS) {
            Log::Warning("LoadScene.CheckAdStatus: Player is offline. Setting maxWaitTime to 2s.");
            maxWait = MAX_OFFLINE_WAIT_SECONDS;
        }
        if (!AdManager::USE_MEDIATION && !AdNetwork::Get().IsSupported()) {
            Log::Warning("LoadScene.CheckAdStatus: Ads not supported. Skipping ad initialization check.");
            break;
        }
        if (AdManager::IsServiceInitialized() && AdNetwork::Get().IsInitialized()) break;

        co_await Seconds(POLL_SECONDS);
        // Time is counted in polls, not read from a clock. Poll 50 is 5 s, half of the 10 s limit;
        // if the player goes offline then, the limit drops to 2 s and the next poll times out.
        const float waited = static_cast<float>(polls) * POLL_SECONDS;
        ShowProgress(waited / maxWait);
        if (waited > maxWait) {
            Log::Warning("LoadScene.CheckAdStatus: Timed out after {}s.", maxWait);
            break;
        }
    }
    ShowProgress(1);
    Scene::AllowActivation();
}

void LoadScene::ShowProgress(float progress) const {
    if (loadBar) loadBar->SetProgress(progress);
}

}  // namespace henvale
