#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// The announcement that grows out of a nest and fades when it wins a star.
class SlotUpgradeMilestoneEffects final : public Component {
public:
    static constexpr const char* EGG_UNLOCKED_STRING = "NEW EGG\n UNLOCKED";
    static constexpr float EGG_UNLOCK_FONT_SIZE_INCREMENT = 1.5f;
    static constexpr float EGG_UNLOCK_FONT_ALPHA_INCREMENT = 0.01f;

    Handle<Text> newEggUnlockedText;
    AudioClip milestoneReachedClip;

    void StartMilestoneEffect();

private:
    void Awake() override;
    void Update() override;
    void HideText();

    /// The effect moves by the frame, so its steps are twice as big at the lower frame rate.
    float fpsFactor = 2;
};

}  // namespace henvale
