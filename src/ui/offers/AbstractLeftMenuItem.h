#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace henvale {

class GenericTimerPanel;
class Image;

/// An icon in the left column that advertises an offer. It starts hidden, hides when pressed and by default also when
/// its countdown runs out. Its object carries the button.
class AbstractLeftMenuItem : public Component {
public:
    float aliveTime = 60;
    Handle<GenericTimerPanel> genericTimer;
    Handle<Image> icon;
    /// All that is seen of the item; active while it shows.
    Handle<SceneObject> look;

    virtual void Show(bool show);
    void Hide() { Show(false); }
    virtual void HideAndResetTimer() { Show(false); }
    void SetIcon(Sprite newIcon);
    void SetAliveTime(float newAliveTime) { aliveTime = newAliveTime; }
    void OnCollectPressed();

protected:
    void Awake() override;
    virtual void ActionWhenActivated() { StartCountdown(true); }
    virtual void ActionWhenDeactivated();
    virtual void CollectPressedAction() = 0;

    void StartCountdown(bool allowPause);

private:
    void SetVisible(bool visible);
};

}  // namespace henvale
