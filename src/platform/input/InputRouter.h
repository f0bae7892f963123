#pragma once

#include <vector>

#include "platform/input/Pointer.h"

namespace henvale {

/// Takes a device's raw input, in screen points, and delivers it to the scene during the next frame.
class InputRouter {
public:
    void FingerDown(int finger, Vec2 point) { _queue.push_back({Raw::DOWN, finger, point, {}}); }
    void FingerMove(int finger, Vec2 point);
    void FingerUp(int finger, Vec2 point) { _queue.push_back({Raw::UP, finger, point, {}}); }
    void Wheel(Vec2 point, float notches) { _queue.push_back({Raw::WHEEL, 0, point, {0, notches}}); }
    void PressBack() { _backQueued = true; }

    void Dispatch();
    /// Lifts every finger without a click and drops what is queued.
    void CancelAll();

    /// The handler that a press at that point would reach.
    static PointerHandler* PressTargetAt(Vec2 point);

    int FingerCount() const { return Count(_fingers); }
    Vec2 FingerPosition(int index) const { return _fingers.at(index).position; }
    Vec2 LastPosition() const { return _lastPosition; }
    bool BackPressed() const { return _backPressed; }

private:
    struct Raw {
        enum Kind { DOWN, MOVE, UP, WHEEL } kind;
        int finger;
        Vec2 point;
        Vec2 delta;
    };

    struct Finger {
        int id;
        Vec2 pressPosition;
        Vec2 position;
        Handle<SceneObject> touched;  ///< What the press landed on.
        Handle<PointerHandler> pressed;
        Handle<PointerHandler> entered;
        Handle<PointerHandler> dragged;
    };

    void Press(int id, Vec2 point);
    void Move(Finger& finger, Vec2 point);
    void Lift(int id, bool mayClick);
    static void Enter(Finger& finger, PointerHandler* handler);
    static void TryBeginDrag(Finger& finger);
    Finger* FindFinger(int id);

    std::vector<Raw> _queue;
    std::vector<Finger> _fingers;
    Vec2 _lastPosition{-1, -1};
    bool _backQueued = false;
    bool _backPressed = false;
};

}  // namespace henvale
