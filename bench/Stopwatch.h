#pragma once

#include <ctime>

namespace henvale {

/// Counts milliseconds from its making.
class Stopwatch {
public:
    /// On the wall clock.
    double Elapsed() const { return Read(CLOCK_MONOTONIC) - _start; }
    /// Those in which this thread ran, which other programs do not add to.
    double Worked() const { return Read(CLOCK_THREAD_CPUTIME_ID) - _workedBefore; }

private:
    static double Read(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    double _start = Read(CLOCK_MONOTONIC);
    double _workedBefore = Read(CLOCK_THREAD_CPUTIME_ID);
};

}  // namespace henvale
