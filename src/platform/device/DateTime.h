#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/TimeSpan.h"

namespace henvale {

enum class DateTimeKind { UNSPECIFIED = 0, UTC = 1, LOCAL = 2 };

/// A point in time between the years 1 and 9999; arithmetic saturates at those ends.
///
/// Values of any kinds compare and subtract as instants, so neither daylight saving nor a change of time zone makes
/// or loses time. An unspecified value is a bare reading of the device's local clock.
class DateTime {
public:
    /// The last tick of the year 9999.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    /// The start of the year 1, which records use for "never".
    constexpr DateTime() = default;
    /// From a clock reading in ticks since 1 January of the year 1: the inverse of Ticks().
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::UNSPECIFIED);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::UNSPECIFIED);

    static DateTime Now();
    static DateTime UtcNow();
    /// The local midnight that began today.
    static DateTime Today();
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }

    /// The stored form: ticks in bits 0 to 61, the kind above them. A local time is stored as its UTC ticks.
    std::int64_t ToBinary() const;
    /// Accepts any number; ticks out of range are clamped.
    static DateTime FromBinary(std::int64_t stored);
    /// Whether the number holds a known kind and ticks within range.
    static bool IsPossibleBinary(std::int64_t stored);

    /// "2026-03-02T09:00:00", with a "Z" after a UTC time.
    std::string ToString() const;
    /// Reads what ToString writes.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTimeKind Kind() const { return _kind; }
    /// What a clock of this value's kind reads, in ticks since 1 January of the year 1.
    std::int64_t Ticks() const;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TICKS_PER_DAY); }
    /// The midnight that began this value's day, of the same kind.
    DateTime Date() const;

    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }
    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    static DateTime FromStored(std::int64_t ticks, DateTimeKind kind);
    std::int64_t UtcTicks() const;

    std::int64_t _ticks = 0;  ///< UTC, unless the kind is unspecified.
    DateTimeKind _kind = DateTimeKind::UNSPECIFIED;
};

}  // namespace henvale
