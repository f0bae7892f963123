#include "progression/tutorial/TutorialPointerBehaviour.h"

#include "core/data/QuestData.h"
#include "platform/animation/Animator.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

// The hand reaches down and to the right of its fingertip, so it is turned over near those edges.
constexpr float FLIP_BELOW = 256;
constexpr float MIRROR_WITHIN = 170;

}  // namespace

void TutorialPointerBehaviour::OnEnable() {
    Object().SetScreenPosition(Screen::Size() / 2);
}

Vec2 TutorialPointerBehaviour::SetTarget(SceneObject* target) {
    tgt = target;
    Object().Get<CanvasGroup>()->alpha = target ? 1 : 0;
    return UpdatePointer();
}

Vec2 TutorialPointerBehaviour::UpdatePointer() {
    const Vec2 point = Object().Get<ScreenSpaceMovement>()->SetTarget(tgt.Get());
    Object().scale = {point.x > Screen::Size().x - MIRROR_WITHIN ? -1.0f : 1.0f, point.y < FLIP_BELOW ? -1.0f : 1.0f};
    return point;
}

void TutorialPointerBehaviour::SetGesture(const QuestData& step) {
    animator->SetInteger(GESTURE, step.showOnly ? SHOW : step.allowHoldingTap ? HOLD : TAP);
}

}  // namespace henvale
