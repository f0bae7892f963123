#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class Button;
class GenericTimerPanel;

/// The icon at the side of the farm that now and then invites the player to the wheel.
/// Its object also has the `Button`.
class LeftMenuSpinWheelListItem : public Component, public SingleInstance<LeftMenuSpinWheelListItem> {
public:
    /// Seconds.
    float aliveTime = 60;
    Handle<GenericTimerPanel> genericTimer;
    Handle<SceneObject> icon;

    /// Hides it, and holds the next invitation back.
    void HideAndResetTimer();
    void OnCollectPressed();

private:
    void Awake() override;

    Routine SleepAndShowWheelIcon();
    void ShowIfAllowed();
    void ShowSpinwheel(bool show);
    void HideSpinwheelItem() { ShowSpinwheel(false); }

    Handle<Button> _button;
    bool _showingIcon = false;
    bool _waitExtraTime = false;
    bool _sleeping = false;
    bool _showIconWhenReady = false;
};

}  // namespace henvale
