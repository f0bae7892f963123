#include "progression/tutorial/TutorialPointerBehaviour.h"

#include <algorithm>
#include <cmath>

#include "core/data/QuestData.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Text.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "ui/hud/LoadBar.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {

namespace {

// The hand reaches down and to the right of its fingertip, so it is turned over near those edges.
constexpr float FLIP_BELOW = 256;
constexpr float MIRROR_WITHIN = 170;

/// The finger, the hand and the cuff, as shares of the hand's picture from its upper left corner.
constexpr Rect DRAWN[] = {
    {{0.20f, 0.21f}, {0.42f, 0.40f}}, {{0.25f, 0.36f}, {0.99f, 0.83f}}, {{0.38f, 0.80f}, {0.90f, 0.98f}}};
/// How far the hand lifts off between presses, down and to the right.
constexpr Vec2 LIFT{20, -22};

/// Kept free around each word and gauge, so that the finger does not touch it.
constexpr float CLEARANCE = 8;
/// The fingertip stays this far inside the target, and is tried at these shares of it.
constexpr float INSIDE = 6;
constexpr float TRIED[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f};

/// What each unit of area costs: covering what the step is about, leaving the screen, and then, per unit of
/// distance, straying from the usual pose; and turning the hand round.
constexpr float COVERING = 100;
constexpr float LEAVING = 10;
constexpr float STRAYING = 6;
constexpr float TURNING = 400;

/// The part of a text's rectangle that its letters fill, with their outline.
Rect InkRect(const Text& text) {
    const Rect box = text.Object().ScreenRect();
    const float shrink = text.fontSize > 0 ? text.FittedFontSize() / text.fontSize : 1;
    const Vec2 preferred = text.PreferredSize(text.wrap ? box.Size().x : Text::UNLIMITED_WIDTH) * shrink;
    const Vec2 size{std::min(preferred.x, box.Size().x), std::min(preferred.y, box.Size().y)};
    const Vec2 min = box.min + (box.Size() - size) * text.alignment;
    const float outline = text.outlined ? text.outlineWidth * text.FittedFontSize() : 0;
    return Rect{min, min + size}.Inset(Insets::All(-outline));
}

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
    Pose(point);
    return point;
}

void TutorialPointerBehaviour::SetGesture(const QuestData& step) {
    animator->SetInteger(GESTURE, step.showOnly ? SHOW : step.allowHoldingTap ? HOLD : TAP);
}

std::vector<Rect> TutorialPointerBehaviour::PartsToLeaveInSight(const SceneObject& target) {
    std::vector<Rect> parts;
    for (const Text* text : target.GetAllInChildren<Text>()) {
        if (text->IsEnabled() && text->color.a > 0.5f && text->PlainText().find_first_not_of(' ') != std::string::npos)
            parts.push_back(InkRect(*text));
    }
    for (const LoadBar* gauge : target.GetAllInChildren<LoadBar>()) parts.push_back(gauge->Object().ScreenRect());
    return parts;
}

TutorialPointerBehaviour::Drawn TutorialPointerBehaviour::DrawnRects() const {
    const SceneObject& fingertip = animator->Object();
    return DrawnRects(fingertip.ScreenPosition(), Object().scale);
}

TutorialPointerBehaviour::Drawn TutorialPointerBehaviour::DrawnRects(Vec2 fingertip, Vec2 scale) const {
    const Vec2 size = hand ? hand->sizeDelta : Vec2{};
    const Vec2 upperLeft = HAND_AT + Vec2{-size.x / 2, size.y / 2};
    Drawn drawn;
    for (std::size_t part = 0; part < drawn.size(); ++part) {
        const Rect& share = DRAWN[part];
        // From the fingertip, the hand turned as it is, over the whole of its press.
        const Vec2 from = upperLeft + Vec2{share.min.x * size.x, -share.max.y * size.y};
        const Vec2 to = upperLeft + Vec2{share.max.x * size.x, -share.min.y * size.y} + Vec2{LIFT.x, 0};
        const Vec2 low = from + Vec2{0, LIFT.y};
        const Vec2 one = fingertip + low * scale;
        const Vec2 other = fingertip + to * scale;
        drawn[part] = {{std::min(one.x, other.x), std::min(one.y, other.y)},
                       {std::max(one.x, other.x), std::max(one.y, other.y)}};
    }
    return drawn;
}

/// As a rule the fingertip sits a little off the target's middle, with the hand turned away from the screen's
/// edges. Where that would cover the target's words or gauges, it touches the target elsewhere, or turns.
void TutorialPointerBehaviour::Pose(Vec2 point) {
    const Vec2 usualScale{point.x > Screen::Size().x - MIRROR_WITHIN ? -1.0f : 1.0f,
                          point.y < FLIP_BELOW ? -1.0f : 1.0f};
    const Vec2 usualTip = point + FINGERTIP_AT * usualScale;
    Vec2 bestScale = usualScale;
    Vec2 bestTip = usualTip;
    if (tgt && tgt->IsActive()) {
        std::vector<Rect> parts = PartsToLeaveInSight(*tgt);
        for (Rect& part : parts) part = part.Inset(Insets::All(-CLEARANCE));
        const Rect screen{{}, Screen::Size()};
        const auto cost = [&](Vec2 tip, Vec2 scale) {
            float covered = 0;
            float outside = 0;
            for (const Rect& drawn : DrawnRects(tip, scale)) {
                for (const Rect& part : parts) covered += drawn.Intersection(part).Area();
                outside += drawn.Area() - drawn.Intersection(screen).Area();
            }
            const Vec2 away = tip - usualTip;
            return COVERING * covered + LEAVING * outside + STRAYING * std::hypot(away.x, away.y) +
                   (scale == usualScale ? 0 : TURNING);
        };
        float bestCost = cost(usualTip, usualScale);
        const Rect target = tgt->ScreenRect();
        const Rect inside = target.Inset(Insets::All(std::min({INSIDE, target.Size().x / 4, target.Size().y / 4})));
        const Vec2 turns[] = {usualScale, usualScale * Vec2{-1, 1}, usualScale * Vec2{1, -1}, usualScale * -1.0f};
        for (const Vec2 scale : turns) {
            for (const float across : TRIED) {
                for (const float up : TRIED) {
                    const Vec2 tip = inside.min + inside.Size() * Vec2{across, up};
                    if (const float c = cost(tip, scale); c < bestCost) {
                        bestCost = c;
                        bestScale = scale;
                        bestTip = tip;
                    }
                }
            }
        }
    }
    Object().scale = bestScale;
    // The fingertip is a child of the turned point, so its place is turned as well.
    if (animator) animator->Object().position = (bestTip - point) * bestScale;
}

}  // namespace henvale
