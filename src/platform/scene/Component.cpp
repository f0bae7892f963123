/*
 * Passes a component's wishes on to the Stage, which handles its hooks, and to the Scheduler,
 * which runs its routines. The setters report only real changes, so repeating a call costs next to
 * nothing.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"

namespace henvale {
namespace {

// The arguments are taken by value because the coroutine needs its own copies after the wait.
Routine Delayed(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // Before the component is attached to an object, the flag is merely recorded.
    if (std::exchange(_enabled, enabled) != enabled && _object) Stage::Current().Refresh(*this);
}

void Component::SetUpdating(bool updating) {
    if (std::exchange(_updating, updating) != updating && _live) Stage::Current().Relist(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!_object->IsActive()) return {};
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

RoutineId Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineId routine) {
    Engine::Current().Routines().Stop(routine);
}

// Relies on each stop taking its routine out of _routines.
void Component::StopAllRoutines() {
    while (!_routines.empty()) StopRoutine(_routines.back());
}

void Component::Remove() {
    Stage::Current().RemoveLater(*this);
}

void Component::FixedUpdate() {
    Unsubscribe(FIXED_UPDATE);
}

void Component::Update() {
    Unsubscribe(UPDATE);
}

void Component::LateUpdate() {
    Unsubscribe(LATE_UPDATE);
}

void Component::Unsubscribe(Tick tick) {
    // Concerns this one hook; the other two stay subscribed.
    _hasTick[tick] = false;
    Stage::Current().Relist(*this);
}

}  // namespace henvale
