/*
 * Scrolls by moving the content inside the viewport. Drags move it at once, while wheel turns,
 * gliding and the spring back from an end are worked off in LateUpdate. The offset is not stored
 * but measured from the content's position, so a move from outside or a new content length is
 * picked up without notice. Offsets grow away from the start, and one outside zero to MaxOffset is
 * an overshoot.
 */
#include "platform/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

// Rates of exponential decay, per second.
constexpr float GLIDE_FRICTION = 2.2f;
constexpr float OVERSHOOT_FRICTION = 24;
constexpr float SPRING_RATE = 12;
constexpr float WHEEL_RATE = 18;
constexpr float VELOCITY_TRACKING_RATE = 25;

constexpr float UNITS_PER_NOTCH = 110;
/// Pulled this far beyond an end, the content follows a third of the finger's travel.
constexpr float ELASTIC_LENGTH = 90;
constexpr float RESTING_SPEED = 8;
constexpr float RESTING_DISTANCE = 0.25f;

/// The share of a decaying quantity that goes in `seconds`.
float Decayed(float rate, float seconds) {
    // Exponential, so that the frame rate does not matter: two half steps take away as much as one
    // whole step.
    return 1 - std::exp(-rate * seconds);
}

/// The part of a remaining distance to cover now.
float Approach(float distance, float rate, float seconds) {
    // The last bit is covered in one go, so that the distance reaches exactly zero, which Glide
    // checks for.
    return std::abs(distance) < RESTING_DISTANCE ? distance : distance * Decayed(rate, seconds);
}

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& viewport, Axis axis) {
    viewport.clipsChildren = true;
    viewport.Add<TouchArea>();

    const bool vertical = axis == Axis::VERTICAL;
    SceneObject& strip = viewport.AddChild("Content");
    strip.anchorMin = vertical ? Anchor::TOP_LEFT : Anchor::BOTTOM_LEFT;
    strip.anchorMax = vertical ? Anchor::TOP_RIGHT : Anchor::TOP_LEFT;
    // With the pivot on the leading edge, content that grows does so away from the start and keeps
    // its offset.
    strip.pivot = vertical ? Anchor::TOP : Anchor::LEFT;

    auto& view = viewport.Add<ScrollView>(axis);
    view.content = strip;
    return view;
}

float ScrollView::Forwards(Vec2 vector) const {
    // Scrolling on moves a column's content up but a row's content left, hence the minus.
    return _axis == Axis::VERTICAL ? vector.y : -vector.x;
}

float ScrollView::Length(const SceneObject& object) const {
    return std::abs(Forwards(object.Size()));
}

// By positions alone, so that it holds while the dialog around the view, or a row in it, is scaled by an animation.
float ScrollView::DistanceFromStart(const SceneObject& object) const {
    const auto topLeft = [](const Rect& rect) { return Vec2{rect.min.x, rect.max.y}; };
    Vec2 corner = topLeft(object.LocalRect());
    // The object must be the view's own or lie below it, or the walk would run past the root.
    for (const SceneObject* step = &object; step != &Object(); step = step->Parent()) {
        corner += step->AnchorPointIn(step->Parent()->LocalRect()) + step->position;
    }
    // An item whose top is 300 below the view's gives 300. Content scrolled on by 300 gives -300,
    // which Offset turns round.
    return Forwards(topLeft(Object().LocalRect()) - corner);
}

float ScrollView::Offset() const {
    return content ? -DistanceFromStart(*content) : 0;
}

float ScrollView::MaxOffset() const {
    return content ? std::max(Length(*content) - Length(Object()), 0.0f) : 0;
}

float ScrollView::Overshoot(float offset) const {
    // Negative before the start, positive past the end: with a maximum of 500, an offset of 530
    // gives 30 and -20 gives -20.
    return offset - Clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::SetOffset(float offset) {
    if (!content) return;
    const float travel = offset - Offset();
    content->position += _axis == Axis::VERTICAL ? Vec2{0, travel} : Vec2{-travel, 0};
}

void ScrollView::ScrollTo(float offset) {
    Layout::UpdateNow();
    _velocity = _wheelTravel = 0;
    SetOffset(Clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::ScrollTo(const SceneObject& item, float margin) {
    // DistanceFromStart can only measure what lies below the view. The layout is settled before
    // measuring, as it may still move the item.
    if (!content || !item.IsWithin(*content)) return;
    Layout::UpdateNow();
    ScrollTo(Offset() + DistanceFromStart(item) - margin);
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    const bool isVertical = std::abs(direction.y) >= std::abs(direction.x);
    if (isVertical == (_axis == Axis::VERTICAL)) return true;
    // A swipe across the list is no tap either, but a scroll view further out has the better claim.
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetInParents<ScrollView>();
}

void ScrollView::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::WHEEL) {
        _velocity = 0;
        _wheelTravel -= event.delta.y * UNITS_PER_NOTCH;
    } else if (event.action == PointerAction::BEGIN_DRAG && !_finger) {
        // The first finger to drag owns the view until it lifts; drags by others are ignored
        // meanwhile.
        _finger = event.finger;
        _velocity = _wheelTravel = 0;
    } else if (event.action == PointerAction::DRAG && _finger == event.finger) {
        Drag(event.delta);
    } else if (event.action == PointerAction::END_DRAG && _finger == event.finger) {
        _finger.reset();
    }
}

void ScrollView::Drag(Vec2 screenDelta) {
    const float offset = Offset();
    float travel = Forwards(Object().LocalToScreen().Inverse().ApplyToOffset(screenDelta));
    const float beyond = Overshoot(offset + travel);
    // True only for a pull outwards that ends past an end. A drag back inwards is followed in
    // full.
    if (beyond * travel > 0) {
        const float before = Overshoot(offset) * travel > 0 ? Overshoot(offset) : 0;
        const float give = std::exp(-std::abs(before) / ELASTIC_LENGTH);
        const float pull = beyond - before;
        // Resistance grows smoothly with the overshoot, and the logarithm sums it over the whole
        // pull, so splitting a drag into several events gives the same result. From an end, a pull
        // of 90 moves the content 90 * ln 2, about 62. Travel up to the end is kept whole.
        travel += std::copysign(ELASTIC_LENGTH * std::log1p(give * std::abs(pull) / ELASTIC_LENGTH), pull) - pull;
    }
    _draggedThisFrame += travel;
    SetOffset(offset + travel);
}

void ScrollView::OnDisable() {
    // A finger still remembered here would block new drags once the view is enabled again.
    _finger.reset();
    _velocity = _wheelTravel = 0;
    SetOffset(Clamp(Offset(), 0.0f, MaxOffset()));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (seconds <= 0) return;
    if (_finger) {
        // A smoothed speed, which sinks towards zero while the finger rests, so that a drag held
        // still before lifting does not glide off.
        _velocity = Lerp(_velocity, dragged / seconds, Decayed(VELOCITY_TRACKING_RATE, seconds));
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    // A finger laid on the view stops the glide before any drag begins, but the spring and the
    // wheel carry on.
    if (std::abs(_velocity) < RESTING_SPEED || IsTouched()) _velocity = 0;
    float offset = Offset();
    const float overshoot = Overshoot(offset);
    if (_velocity == 0 && _wheelTravel == 0 && overshoot == 0) return;

    const float friction = overshoot == 0 ? GLIDE_FRICTION : OVERSHOOT_FRICTION;
    const float slowing = _velocity * Decayed(friction, seconds);
    _velocity -= slowing;
    // The distance covered while the speed decays: left alone, 1000 units a second at a friction
    // of 2.2 would glide about 455 in total. The second term pulls an overshoot back.
    offset += slowing / friction - Approach(overshoot, SPRING_RATE, seconds);

    if (_wheelTravel != 0) {
        const float turned = Approach(_wheelTravel, WHEEL_RATE, seconds);
        const float beyond = Overshoot(offset + turned);
        // The wheel never overshoots: at an end the offset lands exactly on it and the rest of the
        // turn is dropped.
        _wheelTravel = beyond == 0 ? _wheelTravel - turned : 0;
        offset += turned - beyond;
    }
    SetOffset(offset);
}

bool ScrollView::IsTouched() const {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (Object().ScreenRect().Contains(Input::TouchPosition(i))) return true;
    }
    return false;
}

}  // namespace henvale
