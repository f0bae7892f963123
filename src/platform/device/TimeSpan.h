/*
 * Keeps a length of time as one signed 64-bit count of ticks, so comparing spans is comparing
 * integers. The From functions and scaling by a factor go through double and end in Rounded, which
 * also clamps the result. Addition and subtraction stay in integers and clamp before they could
 * overflow.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace henvale {

/// A signed length of time in ticks of 100 ns. Arithmetic saturates, and a NaN counts as zero.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * TICKS_PER_MILLISECOND); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * TICKS_PER_HOUR); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * TICKS_PER_DAY); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The parts of "days.hours:minutes:seconds.milliseconds"; all are negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    // Division and remainder cut toward zero: minus 36 hours has Days -1 and Hours -12, while
    // TotalHours gives -36.
    constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }

    // INT64_MIN has no positive counterpart, so its negation stops at INT64_MAX.
    constexpr TimeSpan operator-() const { return TimeSpan(_ticks == INT64_MIN ? INT64_MAX : -_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        // The test comes before the sum, since signed overflow is undefined. As other is positive
        // here, the subtraction in the test cannot overflow either.
        if (other._ticks > 0 && _ticks > INT64_MAX - other._ticks) return TimeSpan(INT64_MAX);
        if (other._ticks < 0 && _ticks < INT64_MIN - other._ticks) return TimeSpan(INT64_MIN);
        return TimeSpan(_ticks + other._ticks);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // Beyond 2^53 ticks, about 28 years, a double cannot hold every tick, so even a factor of 1
    // may change the last digits.
    constexpr TimeSpan operator*(double factor) const { return Rounded(static_cast<double>(_ticks) * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): its 0 is no pointer.

private:
    constexpr double In(std::int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

    static constexpr TimeSpan Rounded(double ticks) {
        // This is 2^63, one more than INT64_MAX and exact as a double. Casting a value at or above
        // it would be undefined.
        constexpr double LIMIT = 0x1p63;
        if (ticks >= LIMIT) return TimeSpan(INT64_MAX);
        if (ticks <= -LIMIT) return TimeSpan(INT64_MIN);
        // Halves go away from zero: 2.5 gives 3, and below, -2.5 gives -3.
        if (ticks > 0) return TimeSpan(static_cast<std::int64_t>(ticks + 0.5));  // NOLINT(*-incorrect-roundings)
        if (ticks < 0) return TimeSpan(static_cast<std::int64_t>(ticks - 0.5));
        // Zero ends here, and so does NaN, which fails every comparison above.
        return {};
    }

    std::int64_t _ticks = 0;
};

}  // namespace henvale
