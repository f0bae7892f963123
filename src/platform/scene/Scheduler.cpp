/*
 * Runs coroutines in reusable slots, each from one wait to the next. Start fills a slot and
 * resumes it at once; Resume then frees, stops or schedules the routine, depending on how Advance
 * came back. BeginFrame moves the alarms that are due into a list for RunDue, while end-of-frame
 * waits stay apart until RunEndOfFrame. Ids left in those queues after a stop are harmless,
 * because their generation no longer matches the slot's.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Guarded.h"

namespace henvale {
namespace {

/// Keeps rounding from making a wait of exactly N frames last one more.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

bool RoutineId::IsRunning() const {
    return Engine::Current().Routines().IsRunning(*this);
}

Scheduler::~Scheduler() {
    for (const Slot& slot : _slots) {
        if (slot.frame) slot.frame.destroy();
    }
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    Slot& slot = _slots[_freeSlots.back()];
    const RoutineId id{_freeSlots.back(), slot.generation};
    _freeSlots.pop_back();
    slot.frame = routine.Release();
    slot.owner = &owner;
    owner._routines.push_back(id);
    // The routine may start others and so grow _slots, which leaves `slot` dangling; use only the
    // id from here on. It may also have finished by the time the id is returned.
    Resume(id);
    return id;
}

bool Scheduler::IsRunning(RoutineId id) const {
    return id.slot < _slots.size() && _slots[id.slot].generation == id.generation;
}

void Scheduler::Stop(RoutineId id) {
    if (!IsRunning(id)) return;
    Slot& slot = _slots[id.slot];
    // Makes existing ids stale: an alarm still queued with generation 1 finds the slot at 2, and
    // Resume drops it.
    ++slot.generation;
    std::erase_if(slot.owner->_routines, [id](RoutineId owned) { return owned.slot == id.slot; });
    // A frame can't be destroyed while it is running, so Resume frees it once control is back.
    if (!slot.executing) Free(id.slot);
}

void Scheduler::Free(std::uint32_t slot) {
    std::exchange(_slots[slot].frame, nullptr).destroy();
    _freeSlots.push_back(slot);
}

void Scheduler::Resume(RoutineId id) {
    if (!IsRunning(id)) return;
    Routine::Wait wait;
    // Starts true so that a routine whose exception cuts Advance short is stopped, not scheduled
    // again.
    bool finished = true;
    _slots[id.slot].executing = true;
    Guarded(*_slots[id.slot].owner, "a routine", [&] { finished = Advance(id, _slots[id.slot].frame, wait); });
    _slots[id.slot].executing = false;

    if (!IsRunning(id)) {
        Free(id.slot);
    } else if (finished) {
        Stop(id);
    } else {
        Schedule(id, wait);
    }
}

// Runs a frame, innermost awaited routine first. True when it has finished; otherwise `wait` says what for.
bool Scheduler::Advance(RoutineId id, Routine::Frame frame, Routine::Wait& wait) {
    if (frame.done()) return true;
    Routine::promise_type& promise = frame.promise();
    if (promise.inner) {
        if (!Advance(id, promise.inner, wait)) return false;
        std::exchange(promise.inner, nullptr).destroy();
    }
    // The inner routine may have stopped this one, and then the outer code must not go on.
    if (!IsRunning(id)) return false;

    frame.resume();
    // Passes an inner routine's failure up through the enclosing Advance calls, which ends the
    // whole chain.
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (frame.done()) return true;

    wait = promise.wait;
    // A newly awaited routine starts at once, and its wait replaces the outer one. If it finishes
    // straight away, its frame stays until the next Advance, which destroys it and goes on with
    // the outer routine.
    if (promise.inner && Advance(id, promise.inner, wait)) wait = {};
    return false;
}

void Scheduler::Schedule(RoutineId id, Routine::Wait wait) {
    const double seconds = wait.seconds > 0 ? wait.seconds : 0;
    if (wait.kind == Routine::Wait::Kind::END_OF_FRAME) {
        _endOfFrame.push_back(id);
    } else if (wait.kind == Routine::Wait::Kind::REAL_TIME) {
        _realAlarms.push({_realNow + seconds, _sequence++, id});
    } else {
        _sceneAlarms.push({_sceneSeconds + seconds, _sequence++, id});
    }
}

void Scheduler::BeginFrame(double sceneSeconds, double realNow) {
    _sceneSeconds += sceneSeconds;
    _realNow = realNow;
    TakeDue(_sceneAlarms, _sceneSeconds);
    TakeDue(_realAlarms, _realNow);
}

void Scheduler::TakeDue(Alarms& alarms, double now) {
    for (; !alarms.empty() && alarms.top().time <= now + TIME_TOLERANCE; alarms.pop()) _due.push_back(alarms.top().id);
}

void Scheduler::RunDue() {
    // Resume puts new waits into the alarms or _endOfFrame, not into _due, so the list holds still
    // during the loop.
    for (const RoutineId id : _due) Resume(id);
    _due.clear();
}

void Scheduler::RunEndOfFrame() {
    // Expects RunDue to have emptied _due. The swap leaves _endOfFrame empty, so a routine that
    // waits for the end of frame again gets the next one.
    _due.swap(_endOfFrame);
    RunDue();
}

}  // namespace henvale
