#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace henvale {

class LoadBar;

/// Loads the game scene in the background, and holds it back until the ad network is up or has had its chance.
class LoadScene final : public Component {
public:
    std::string loadSceneName;
    Handle<LoadBar> loadBar;  ///< Optional.

    void LoadSceneAsync(const std::string& sceneName, bool allowSceneActivationRightAway);
    /// Goes to the game scene without waiting.
    void StartLoadScene() const;

private:
    void Start() override;

    Routine CheckAdStatus();
    void ShowProgress(float progress) const;
};

}  // namespace henvale
