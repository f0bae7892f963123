#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

class Animator;
struct QuestData;

/// The tutorial's hand. Its object is the point aimed at, and also has a canvas group and a screen-space mover.
class TutorialPointerBehaviour final : public Component {
public:
    /// The values of the animator's parameter `GESTURE`.
    enum Gesture { TAP, HOLD, SHOW };
    static constexpr const char* GESTURE = "Gesture";

    Handle<Animator> animator;

    /// Hides the hand for null. Returns the screen point aimed at.
    Vec2 SetTarget(SceneObject* target);
    Vec2 UpdatePointer();
    /// Acts out what the step asks of the player.
    void SetGesture(const QuestData& step);

private:
    void OnEnable() override;

    Handle<SceneObject> tgt;
};

}  // namespace henvale
