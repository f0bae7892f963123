#pragma once

#include <array>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

class Animator;
struct QuestData;

/// The tutorial's hand. Its object is the point aimed at, and also has a canvas group and a screen-space mover. The
/// fingertip, a child, touches the target where the hand leaves its words and gauges in sight.
class TutorialPointerBehaviour final : public Component {
public:
    /// The values of the animator's parameter `GESTURE`.
    enum Gesture { TAP, HOLD, SHOW };
    static constexpr const char* GESTURE = "Gesture";
    /// Where the fingertip sits when nothing is in its way, and where the hand's picture sits from the fingertip.
    static constexpr Vec2 FINGERTIP_AT{20, -20};
    static constexpr Vec2 HAND_AT{37, -41};

    /// On the fingertip.
    Handle<Animator> animator;
    /// The hand's picture, below the fingertip.
    Handle<SceneObject> hand;

    /// Hides the hand for null. Returns the screen point aimed at.
    Vec2 SetTarget(SceneObject* target);
    Vec2 UpdatePointer();
    /// Acts out what the step asks of the player.
    void SetGesture(const QuestData& step);

    /// What the hand leaves in sight on a target: its words, as they are written, and its gauges.
    static std::vector<Rect> PartsToLeaveInSight(const SceneObject& target);
    /// Where the finger, the hand and its cuff are drawn on the screen, all the way from the press to the lift.
    using Drawn = std::array<Rect, 3>;
    Drawn DrawnRects() const;

private:
    void OnEnable() override;
    /// Where the fingertip goes, and which way the hand is turned.
    void Pose(Vec2 point);
    Drawn DrawnRects(Vec2 fingertip, Vec2 scale) const;

    Handle<SceneObject> tgt;
};

}  // namespace henvale
