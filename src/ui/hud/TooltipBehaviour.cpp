#include "ui/hud/TooltipBehaviour.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/data/TextContentData.h"
#include "platform/graphics/Text.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "ui/views/ViewManager.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

constexpr double TARGET_LOCKOUT_SECONDS = 0.5;
/// How small a tucked-in hand is, and how far inside its target's edge the fingertip rests, at most two thirds of the
/// way to the middle: the finger's picture reaches a little past it, and swings further out.
constexpr float TUCKED_SCALE = 0.72f;
constexpr float TUCKED_INSIDE = 24;

}  // namespace

void TooltipBehaviour::Awake() {
    SetVisible(false, true);
    Disable(true);
    _contentObjectOriginalPosition = contentObject->position;
}

void TooltipBehaviour::LateUpdate() {
    const ViewManager* views = ViewManager::Instance();
    const bool overDialog = views && views->CurrentViewCount() > 1;
    const bool saysSomething = tooltipLabel->PlainText().find_first_not_of(' ') != std::string::npos;
    headerGroup->alpha = saysSomething && !overDialog ? 1 : 0;
    PoseHand();
}

void TooltipBehaviour::PoseHand() {
    if (!handPose || !handPointerObject->IsActive()) return;
    // The usual pose, then the same from the other side, then tucked in small: the fingertip near the target's edge,
    // towards the middle of the screen first, with the hand hanging beside it as it is turned and then turned over,
    // from the target's middle height and then from higher up it.
    const float inwards = handPointerObject->ScreenPosition().x > Screen::Size().x / 2 ? -1.0f : 1.0f;
    const SceneObject* target = _target.Get();
    const Vec2 half = target ? target->ScreenRect().Size() / 2 : Vec2{};
    const auto inside = [](float halfSize) { return halfSize - std::min(TUCKED_INSIDE, halfSize * 2 / 3); };
    const Vec2 reach{inside(half.x), inside(half.y)};
    std::array<Pose, 10> poses{Pose{}, Pose{{}, {-1, 1}}};
    auto next = poses.begin() + 2;
    for (const float side : {inwards, -inwards}) {
        for (const float turn : {1.0f, -1.0f}) {
            for (const float lift : {0.0f, 1.0f}) {
                // The picture hangs from the pose's origin, which is the fingertip; the pointer sits on the target's
                // middle, and its own turn applies to the pose as well.
                *next++ = {{side * reach.x, turn * lift * reach.y}, {side * TUCKED_SCALE, turn * TUCKED_SCALE}};
            }
        }
    }
    const auto chosen = std::ranges::find_if(poses, [this](const Pose& pose) { return Fits(pose); });
    const Pose& pose = chosen == poses.end() ? poses.front() : *chosen;
    // Set only on a change: the animation swings the picture about what is set from outside.
    if (handPose->position != pose.position) handPose->position = pose.position;
    if (handPose->scale != pose.scale) handPose->scale = pose.scale;
}

bool TooltipBehaviour::Fits(const Pose& pose) const {
    const Vec2 flip{1, handPointerObject->scale.y < 0 ? -1.0f : 1.0f};
    const Vec2 point = handPointerObject->ScreenPosition();
    const Vec2 size = handSize * Vec2{std::abs(pose.scale.x), std::abs(pose.scale.y)};
    const Vec2 rest = point + (pose.position + pose.scale * handOffset) * flip;
    const Vec2 swung = point + (pose.position + pose.scale * (handOffset + handSwing)) * flip;
    const Vec2 low{std::min(rest.x, swung.x), std::min(rest.y, swung.y)};
    const Vec2 high{std::max(rest.x, swung.x), std::max(rest.y, swung.y)};
    const Rect reach{low - size / 2, high + size / 2};
    if (reach.min.x < 0 || reach.min.y < 0 || reach.max.x > Screen::Size().x || reach.max.y > Screen::Size().y)
        return false;
    const auto covers = [&reach](const Handle<SceneObject>& object) {
        return object && object->IsActive() && !object->ScreenRect().Intersection(reach).IsEmpty();
    };
    const ViewManager* views = ViewManager::Instance();
    const bool overDialog = views && views->CurrentViewCount() > 1;
    return std::ranges::none_of(keepClear, covers) && (overDialog || std::ranges::none_of(keepClearOfFarm, covers));
}

void TooltipBehaviour::SetVisible(bool state, bool changePermanentHeaderObjectStatus) {
    if (state) Disable(false);
    canvasGroup->alpha = state ? 1 : 0;
    if (changePermanentHeaderObjectStatus) permanentHeaderObject->SetActive(state);
}

void TooltipBehaviour::Disable(bool disabled) {
    contentObject->SetActive(!disabled);
    permanentHeaderObject->SetActive(!disabled);
}

void TooltipBehaviour::SetText(const TextContentData& content) {
    tooltipLabel->SetText(content.GetContent());
}

void TooltipBehaviour::SetText(std::string_view text, HeaderPosition position) {
    headerPosition = position;
    tooltipLabel->SetText(text);
}

void TooltipBehaviour::HideTooltipText(bool hide) {
    permanentHeaderObject->SetActive(!hide);
}

void TooltipBehaviour::HideHandPointer(bool hide) {
    handPointerObject->SetActive(!hide);
}

void TooltipBehaviour::SetTarget(SceneObject* target, bool mirrorPointerDirection) {
    if (!_targetOnCooldown.TryStart(TARGET_LOCKOUT_SECONDS)) return;
    _target = target;
    screenSpaceMovement->SetTarget(target);
    contentObject->position = mirrorPointerDirection ? contentObjectMirroredPosition : _contentObjectOriginalPosition;
    handPointerObject->scale = {1, mirrorPointerDirection ? -1.0f : 1.0f};
}

}  // namespace henvale
