/*
 * Queues raw input as it arrives and turns it into pointer events when Dispatch runs. Each finger
 * goes from Press through Move to Lift, and its record keeps the object it touched and the
 * handlers it has pressed, entered and dragged. It starts as a press; once it has wandered far
 * enough, a handler that takes the drag keeps it until it lifts, and it can no longer click.
 */
#include "platform/input/InputRouter.h"

#include <algorithm>

#include "platform/scene/DrawList.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

/// How far a finger may wander, in canvas units, before it drags.
constexpr float DRAG_THRESHOLD = 14;

SceneObject* ObjectAt(Vec2 point) {
    const Graphic* graphic = DrawList::HitTest(point);
    return graphic ? &graphic->Object() : nullptr;
}

/// The nearest enabled handler at or above `object` that `accepts`.
template <class Predicate>
PointerHandler* HandlerFrom(SceneObject* object, Predicate accepts) {
    for (; object; object = object->Parent()) {
        auto* handler = object->Get<PointerHandler>();
        // A handler that declines is passed over, so a button can take the press while a list
        // above it takes the drag.
        if (handler && handler->IsActiveAndEnabled() && accepts(*handler)) return handler;
    }
    return nullptr;
}

PointerHandler* PressHandlerFrom(SceneObject* object) {
    return HandlerFrom(object, [](const PointerHandler& handler) { return handler.TakesPresses(); });
}

PointerHandler* DragHandlerFrom(SceneObject* object, Vec2 direction) {
    return HandlerFrom(object, [direction](const PointerHandler& handler) { return handler.TakesDrag(direction); });
}

/// A handler that was switched off under the finger still hears it leave, so that no press stays stuck.
void Send(PointerHandler* handler, const PointerEvent& event) {
    if (!handler) return;
    const bool ends = event.action == PointerAction::UP || event.action == PointerAction::EXIT ||
                      event.action == PointerAction::END_DRAG;
    if (ends || (handler->IsActiveAndEnabled() && !handler->Object().IsBeingDestroyed())) {
        Guarded(*handler, "a touch", [&] { handler->OnPointer(event); });
    }
}

}  // namespace

PointerHandler* InputRouter::PressTargetAt(Vec2 point) {
    return PressHandlerFrom(ObjectAt(point));
}

// Merging loses no distance, because Move measures from the finger's last delivered position. Only
// the end of the queue is looked at, so a move never passes a press or a lift.
void InputRouter::FingerMove(int finger, Vec2 point) {
    // A fast mouse reports many times a frame, and each move costs a hit test.
    if (!_queue.empty() && _queue.back().kind == Raw::MOVE && _queue.back().finger == finger) _queue.pop_back();
    _queue.push_back({Raw::MOVE, finger, point, {}});
}

void InputRouter::Dispatch() {
    // A back press is reported from this call until the next one.
    _backPressed = std::exchange(_backQueued, false);
    for (const Raw& raw : _queue) {
        Finger* finger = FindFinger(raw.finger);
        if (raw.kind == Raw::WHEEL) {
            Send(DragHandlerFrom(ObjectAt(raw.point), raw.delta), {PointerAction::WHEEL, raw.point, raw.delta});
        } else if (raw.kind == Raw::DOWN) {
            // A second press without a lift ends the first one without a click, so that each id
            // has one record.
            if (finger) Lift(raw.finger, false);
            Press(raw.finger, raw.point);
        } else if (finger) {
            // A lift moves the finger to its own point first, so a drag gets its last stretch and
            // the click is judged where the finger left.
            Move(*finger, raw.point);
            if (raw.kind == Raw::UP) Lift(raw.finger, true);
        }
    }
    _queue.clear();
}

void InputRouter::CancelAll() {
    _queue.clear();
    _backQueued = false;
    while (!_fingers.empty()) Lift(_fingers.back().id, false);
}

InputRouter::Finger* InputRouter::FindFinger(int id) {
    const auto found = std::ranges::find(_fingers, id, &Finger::id);
    return found == _fingers.end() ? nullptr : &*found;
}

void InputRouter::Press(int id, Vec2 point) {
    _lastPosition = point;
    Finger& finger = _fingers.emplace_back(Finger{id, point, point, ObjectAt(point)});
    finger.pressed = PressHandlerFrom(finger.touched);
    Enter(finger, finger.pressed);
    Send(finger.pressed, {PointerAction::DOWN, point, {}, id});
}

void InputRouter::Move(Finger& finger, Vec2 point) {
    const Vec2 delta = point - std::exchange(finger.position, point);
    _lastPosition = point;
    // A move to the same place ends here and costs neither an event nor a hit test.
    if (delta == Vec2{}) return;
    if (finger.dragged) return Send(finger.dragged, {PointerAction::DRAG, point, delta, finger.id});
    TryBeginDrag(finger);
    if (!finger.dragged) Enter(finger, PressTargetAt(point));
}

void InputRouter::TryBeginDrag(Finger& finger) {
    const Vec2 travel = finger.position - finger.pressPosition;
    // A travel of (10, 9) is 13.5 long and still a press; (10, 10) is 14.1 and may drag.
    if (travel.Length() < DRAG_THRESHOLD) return;
    // The search starts at what was first touched, not at what lies under the finger now. If
    // nothing takes this direction, the press goes on and the next move asks again.
    finger.dragged = DragHandlerFrom(finger.touched, travel);
    if (!finger.dragged) return;

    // When another handler takes the drag, the pressed one hears UP and EXIT but no CLICK. A
    // handler that takes both keeps its press.
    if (finger.pressed.Get() != finger.dragged.Get()) {
        Send(std::exchange(finger.pressed, nullptr), {PointerAction::UP, finger.position, {}, finger.id});
        Enter(finger, nullptr);
    }
    // The drag begins at the press point and the first step covers the whole travel, so the deltas
    // add up to the full way despite the threshold.
    Send(finger.dragged, {PointerAction::BEGIN_DRAG, finger.pressPosition, {}, finger.id});
    Send(finger.dragged, {PointerAction::DRAG, finger.position, travel, finger.id});
}

void InputRouter::Enter(Finger& finger, PointerHandler* handler) {
    if (finger.entered == handler) return;
    // The new handler is recorded before the old one hears its exit, and the exit comes before the
    // entry.
    Send(std::exchange(finger.entered, handler), {PointerAction::EXIT, finger.position, {}, finger.id});
    Send(handler, {PointerAction::ENTER, finger.position, {}, finger.id});
}

void InputRouter::Lift(int id, bool mayClick) {
    Finger& finger = *FindFinger(id);
    _lastPosition = finger.position;
    // Asked afresh, since a dialog may have opened over the pressed control while the finger was down.
    const bool clicks =
        mayClick && finger.pressed && !finger.dragged && finger.pressed == PressTargetAt(finger.position);
    // The click was decided above, before UP can change the scene. The order is UP, CLICK,
    // END_DRAG, EXIT.
    Send(finger.pressed, {PointerAction::UP, finger.position, {}, id});
    if (clicks) Send(finger.pressed, {PointerAction::CLICK, finger.position, {}, id});
    Send(finger.dragged, {PointerAction::END_DRAG, finger.position, {}, id});
    Enter(finger, nullptr);
    // The record goes last, since `finger` refers to it until here.
    std::erase_if(_fingers, [id](const Finger& each) { return each.id == id; });
}

}  // namespace henvale
