#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class GenericTimerPanel;

/// The gift that turns up in the left column now and then, for a short while. Its object carries the button.
class TimedGiftListItemBehaviour final : public Component {
public:
    float giftAliveTime = 20;
    Handle<GenericTimerPanel> genericTimer;
    Handle<SceneObject> giftImageObject;
    Handle<SceneObject> particleObject;

    void OnCollectPressed();
    /// Hides the gift until its next turn.
    void StartNewGiftCountdown();
    /// Drops whatever the gift is waiting for, and has it sleep for that long instead.
    void OverrideTimer(float sleepTime);
    void ShowGift(bool show);
    void HideParticles(bool hide);
    /// Whether it is too early in the game for the gift, or there is no video to offer.
    static bool SleepMore();

private:
    void Awake() override { StartNewGiftCountdown(); }

    Routine SleepAndShowGift(float sleepTime);
    Routine CheckParticleDisableStatus();

    RoutineId _particleCheck;
    bool _sleeping = false;
};

}  // namespace henvale
