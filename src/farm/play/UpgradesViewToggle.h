#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Toggle;

/// The switch between tapping the nests and upgrading them.
class UpgradesViewToggle final : public Component {
public:
    Handle<Toggle> toggle;
    Handle<Image> icon;
    Sprite normalSprite;
    Sprite upgradesSprite;

    void OnValueChanged(bool state);
    /// Whether it takes touches.
    void SetEnabled(bool enabled);
    /// Sets the switch and its icon to the view that is really shown.
    void ShowCurrentView();

private:
    void OnEnable() override { ShowCurrentView(); }
};

}  // namespace henvale
