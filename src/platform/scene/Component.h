#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace henvale {

class SceneObject;

/// A piece of behaviour on a scene object, added with `SceneObject::Add`. The constructor only sets defaults:
/// the object and the wired fields are there from `Awake` on.
class Component : public Handled {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    /// A disabled component gets no per-frame hooks and is not drawn. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _live; }

    /// Runs the routine at once, up to its first wait. Does nothing on an inactive object. The routine ends for
    /// good when the object or an ancestor is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    /// Calls `action` after `seconds` of scene time, as a routine of this component.
    RoutineId After(double seconds, std::function<void()> action);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    /// Takes this component off its object at the end of the frame.
    void Remove();

protected:
    /// Once, when the object is first active, after its whole template has been built.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook, so that whoever made the object can configure it first.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `Awake`, and not when the app ends. Peers may be gone already.
    virtual void OnDestroy() {}

    // The per-frame hooks. The defaults unsubscribe, so a hook that is not overridden costs nothing; an override
    // must therefore not call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    /// Switches the per-frame hooks off while there is nothing to do, and on again.
    void SetUpdating(bool updating);

    /// The app goes to the background (true) or comes back (false). Active components only, in tree order.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Follows `OnApplicationPause(true)` when the app quits.
    virtual void OnApplicationQuit() {}
    /// This object's body starts touching a collider of `other`.
    virtual void OnCollisionEnter(SceneObject& /*other*/) {}

    /// Adds a twin of this component to a copy of its object (`Duplicate`). By default the copy goes without.
    virtual void CopyTo(SceneObject& /*copy*/) const {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class Scheduler;
    friend class TickList;

    enum Tick { FIXED_UPDATE, UPDATE, LATE_UPDATE, TICK_COUNT };
    static constexpr int UNLISTED = -1;

    void Unsubscribe(Tick tick);

    SceneObject* _object = nullptr;
    std::vector<RoutineId> _routines;
    int _tickSlots[TICK_COUNT] = {UNLISTED, UNLISTED, UNLISTED};
    bool _hasTick[TICK_COUNT] = {true, true, true};
    bool _enabled = true;
    bool _updating = true;
    bool _awake = false;
    bool _started = false;
    bool _live = false;  ///< Between OnEnable and OnDisable.
    bool _ending = false;
};

}  // namespace henvale
