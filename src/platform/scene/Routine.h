#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace henvale {

/// What a routine can `co_await`, beside another routine. Each wait lasts at least a frame and none catches up.
struct Seconds {
    double duration;
    explicit Seconds(double seconds) : duration(seconds) {}
};
struct RealSeconds {
    double duration;
    explicit RealSeconds(double seconds) : duration(seconds) {}
};
struct NextFrame {};
struct EndOfFrame {};

/// Names a started routine, to stop it or to ask whether it still runs.
struct RoutineId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsRunning() const;
};

/// A coroutine that a component starts and owns. It does nothing until it is passed to `StartRoutine` or awaited
/// from another routine. Take parameters by value, and never write one as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind { SCENE_TIME, REAL_TIME, END_OF_FRAME, ROUTINE };
        Kind kind = Kind::SCENE_TIME;
        double seconds = 0;
    };

    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> inner;  ///< The awaited routine, which this one owns.
        std::exception_ptr failure;

        ~promise_type() {
            if (inner) inner.destroy();
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Seconds time) { return WaitFor(Wait::Kind::SCENE_TIME, time.duration); }
        std::suspend_always await_transform(RealSeconds time) { return WaitFor(Wait::Kind::REAL_TIME, time.duration); }
        std::suspend_always await_transform(NextFrame) { return WaitFor(Wait::Kind::SCENE_TIME, 0); }
        std::suspend_always await_transform(EndOfFrame) { return WaitFor(Wait::Kind::END_OF_FRAME, 0); }
        std::suspend_always await_transform(Routine&& routine) {
            inner = routine.Release();
            return WaitFor(Wait::Kind::ROUTINE, 0);
        }

    private:
        std::suspend_always WaitFor(Wait::Kind kind, double seconds) {
            wait = {kind, seconds};
            return {};
        }
    };

    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(other.Release()) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Hands the coroutine over to whoever will run and free it.
    Frame Release() { return std::exchange(_frame, nullptr); }

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Holds a flag up while it lives. In a routine, the flag also drops when the routine is stopped half-way:
/// `if (_running) co_return; const ScopedFlag running(_running);`
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { _flag = false; }

private:
    bool& _flag;
};

}  // namespace henvale
