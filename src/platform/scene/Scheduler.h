#pragma once

#include <queue>
#include <vector>

#include "platform/scene/Routine.h"

namespace henvale {

class Component;

/// Owns the running routines and resumes each when its wait is over. A waiting routine costs nothing per frame.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    RoutineId Start(Component& owner, Routine routine);
    /// Safe from inside the routine itself, which then ends at its next wait.
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;

    /// Settles which waits end in this frame, so that one begun during the frame lasts into the next.
    void BeginFrame(double sceneSeconds, double realNow);
    void RunDue();
    void RunEndOfFrame();

private:
    struct Slot {
        Routine::Frame frame;
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        bool executing = false;
    };

    struct Alarm {
        double time;
        std::uint64_t sequence;  ///< Equal times ring in the order they were set.
        RoutineId id;

        bool operator>(const Alarm& other) const {
            return time != other.time ? time > other.time : sequence > other.sequence;
        }
    };
    using Alarms = std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>>;

    void Resume(RoutineId id);
    bool Advance(RoutineId id, Routine::Frame frame, Routine::Wait& wait);
    void Schedule(RoutineId id, Routine::Wait wait);
    void TakeDue(Alarms& alarms, double now);
    void Free(std::uint32_t slot);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    Alarms _sceneAlarms;
    Alarms _realAlarms;
    std::vector<RoutineId> _due;
    std::vector<RoutineId> _endOfFrame;
    double _sceneSeconds = 0;  ///< Runs on across scene loads, for the objects that survive them.
    double _realNow = 0;
    std::uint64_t _sequence = 0;
};

}  // namespace henvale
