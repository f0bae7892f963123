#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Animator;
class Text;

/// The top bar's button for the ad boost, which shows how long the boost still lasts.
class AdBoostPanelBehaviour final : public Component {
public:
    static constexpr const char* BOOST_ENABLED = "AdBoostEnabled";

    Handle<Text> timerText;
    Handle<Animator> adButtonAnim;

    void OnAdBoostButtonPressed();

private:
    void Update() override;

    bool _shownEnabled = false;
    int _shownSeconds = -1;
};

}  // namespace henvale
