#pragma once

#include <string_view>
#include <vector>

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
    /// Where the goal asked to be. The header keeps to its one lane, between the room's sign and its icons, either way:
    /// just under the icons it would touch the chosen room's icon, which stands out of their row, and on a short screen
    /// the arch over the middle nest rises to just under them as well.
    HeaderPosition headerPosition = HeaderPosition::OnRoomBrowser;
    Vec2 contentObjectMirroredPosition{-50, 0};

    /// Between the hand pointer and its picture, with its origin on the fingertip: turns the hand to the other side, or
    /// tucks it in small with the fingertip near the target's edge, wherever it would leave the screen or cover one of
    /// `keepClear`.
    Handle<SceneObject> handPose;
    /// The hand's picture, its size, its offset from the point it points at and how far its animation swings it.
    Vec2 handSize;
    Vec2 handOffset;
    Vec2 handSwing;
    /// What the hand never covers, such as the top bar, and what it never covers while no dialog lies over the farm,
    /// such as the room icons.
    std::vector<Handle<SceneObject>> keepClear;
    std::vector<Handle<SceneObject>> keepClearOfFarm;

    void SetVisible(bool state, bool changePermanentHeaderObjectStatus);
    void Disable(bool disabled);
    void SetText(const TextContentData& content);
    void SetText(std::string_view text, HeaderPosition position = HeaderPosition::OnRoomBrowser);
    void HideTooltipText(bool hide);
    void HideHandPointer(bool hide);
    /// Ignored for half a second after the last target was set.
    void SetTarget(SceneObject* target, bool mirrorPointerDirection = false);
    /// What the hand points at; its fingertip, where the picture hangs from `handPose`, lies on it.
    const SceneObject* Target() const { return _target.Get(); }

private:
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
    };

    void Awake() override;
    void LateUpdate() override;
    void PoseHand();
    bool Fits(const Pose& pose) const;

    Vec2 _contentObjectOriginalPosition;
    Handle<SceneObject> _target;
    Cooldown _targetOnCooldown;
};

}  // namespace henvale
