#pragma once

#include <string_view>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace henvale {

class CanvasGroup;
class ScreenSpaceMovement;
class Text;
class TextContentData;

/// A new player's goal: a line of text under the top bar, and a hand that points at what to touch.
class TooltipBehaviour final : public Component {
public:
    enum class HeaderPosition { OnRoomBrowser, UnderRoomBrowser };

    Handle<Text> tooltipLabel;
    Handle<SceneObject> contentObject;
    Handle<SceneObject> handPointerObject;
    /// Holds the label, and is anchored to the top of the screen.
    Handle<SceneObject> permanentHeaderObject;
    /// Fades the header out while it has nothing to say, or while a dialog lies over the farm that it is about.
    Handle<CanvasGroup> headerGroup;
    Handle<ScreenSpaceMovement> screenSpaceMovement;
    Handle<CanvasGroup> canvasGroup;
    HeaderPosition headerPosition = HeaderPosition::OnRoomBrowser;
    Vec2 contentObjectMirroredPosition{-50, 0};

    /// The height of the header's centre above the top of the screen.
    static constexpr float HeaderY(HeaderPosition position) {
        return position == HeaderPosition::OnRoomBrowser ? -169 : -293;
    }

    void SetVisible(bool state, bool changePermanentHeaderObjectStatus);
    void Disable(bool disabled);
    void SetText(const TextContentData& content);
    void SetText(std::string_view text, HeaderPosition position = HeaderPosition::OnRoomBrowser);
    void HideTooltipText(bool hide);
    void HideHandPointer(bool hide);
    /// Ignored for half a second after the last target was set.
    void SetTarget(SceneObject* target, bool mirrorPointerDirection = false);

private:
    void Awake() override;
    void LateUpdate() override;

    Vec2 _contentObjectOriginalPosition;
    Cooldown _targetOnCooldown;
};

}  // namespace henvale
