/*
 * Turns clock readings, calendar fields, packed numbers and text into points in time and back. A
 * UTC or local value holds UTC ticks, while an unspecified one holds the bare reading. The public
 * constructors take readings and convert local ones; FromStored takes ticks already in stored form
 * and converts nothing. Offsets come from the current Clock when they are needed, so a local
 * value's reading follows the zone.
 */
#include "platform/device/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/device/Clock.h"

namespace henvale {
namespace {

namespace chrono = std::chrono;

constexpr int KIND_SHIFT = 62;
constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << KIND_SHIFT) - 1;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

std::int64_t Clamped(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS);
}

/// The two ends of time stand for "never" and "for ever", and so are the same in every zone.
bool IsEndOfTime(std::int64_t ticks) {
    return ticks == 0 || ticks == DateTime::MAX_TICKS;
}

// The value passed must be UTC: constructing a local one calls LocalToUtc, which would come back
// here without end.
std::int64_t OffsetAt(std::int64_t utcTicks) {
    return Clock::Current().UtcOffset(DateTime(utcTicks, DateTimeKind::UTC)).Ticks();
}

std::int64_t UtcToLocal(std::int64_t utcTicks) {
    return IsEndOfTime(utcTicks) ? utcTicks : Clamped(utcTicks + OffsetAt(utcTicks));
}

/// A reading that the clock shows twice, as daylight saving ends, is taken to be on today's side of the change.
std::int64_t LocalToUtc(std::int64_t localTicks) {
    if (IsEndOfTime(localTicks)) return localTicks;
    // The offset is looked up by UTC, which is not known yet, so today's offset gives a first
    // guess. With +1 h in winter and +2 h in summer, a July reading of 12:00 converted in winter
    // gives the guess 11:00 UTC, where +2 h applies, so the result is 10:00.
    const std::int64_t guess = localTicks - OffsetAt(DateTime::UtcNow().Ticks());
    return Clamped(localTicks - OffsetAt(guess));
}

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

// Times of day past their range carry over: hour 25 is 01:00 on the next day. Parse counts on this
// to spot bad text.
std::int64_t TicksAt(chrono::year_month_day day, int hour, int minute, int second) {
    return (chrono::sys_days(day) - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
           minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(kind == DateTimeKind::LOCAL ? LocalToUtc(Clamped(ticks)) : Clamped(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksAt(CalendarDay(year, month, day), hour, minute, second), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::Current().UtcNow();
}

DateTime DateTime::Today() {
    return Now().Date();
}

std::int64_t DateTime::ToBinary() const {
    // Shifted as unsigned, because LOCAL (2) reaches the sign bit: stored local times are negative
    // numbers, and an unspecified one is just its tick count.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_kind) << KIND_SHIFT) | _ticks;
}

bool DateTime::IsPossibleBinary(std::int64_t stored) {
    const auto bits = static_cast<std::uint64_t>(stored);
    return (bits & TICKS_MASK) <= MAX_TICKS && (bits >> KIND_SHIFT) <= static_cast<std::uint64_t>(DateTimeKind::LOCAL);
}

DateTime DateTime::FromBinary(std::int64_t stored) {
    const auto bits = static_cast<std::uint64_t>(stored);
    // Kind bits of 3 name no kind and are read as LOCAL.
    const auto kind = std::min(static_cast<DateTimeKind>(bits >> KIND_SHIFT), DateTimeKind::LOCAL);
    return FromStored(static_cast<std::int64_t>(bits & TICKS_MASK), kind);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                       _kind == DateTimeKind::UTC ? "Z" : "");
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    // Fields that sscanf did not reach stay 0, and month 0 fails here, before the constructor
    // would compute with it.
    if (!CalendarDay(year, month, day).ok()) return std::nullopt;
    const auto kind = text.ends_with('Z') ? DateTimeKind::UTC : DateTimeKind::UNSPECIFIED;
    const DateTime time(year, month, day, hour, minute, second, kind);
    // Anything malformed or out of range reads back differently.
    return time.ToString() == text ? std::optional(time) : std::nullopt;
}

std::int64_t DateTime::Ticks() const {
    return _kind == DateTimeKind::LOCAL ? UtcToLocal(_ticks) : _ticks;
}

DateTime DateTime::ToUniversalTime() const {
    return FromStored(UtcTicks(), DateTimeKind::UTC);
}

DateTime DateTime::ToLocalTime() const {
    return FromStored(UtcTicks(), DateTimeKind::LOCAL);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(Ticks()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(Ticks()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(Ticks()).day()));
}

int DateTime::DayOfYear() const {
    // Subtracts readings, not instants. Where summer time begins in spring, the instants of
    // midnight on 1 January and 1 July lie an hour short of whole days apart.
    return TimeSpan(Ticks() - DateTime(Year(), 1, 1).Ticks()).Days() + 1;
}

DateTime DateTime::Date() const {
    return DateTime(Ticks() - TimeOfDay().Ticks(), _kind);
}

// Works on the stored ticks, so a local value moves by elapsed time: 24 hours across a daylight
// saving change shift its reading by the change as well.
DateTime DateTime::Add(TimeSpan span) const {
    return FromStored((TimeSpan(_ticks) + span).Ticks(), _kind);
}

DateTime DateTime::FromStored(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time._ticks = Clamped(ticks);
    time._kind = kind;
    return time;
}

std::int64_t DateTime::UtcTicks() const {
    return _kind == DateTimeKind::UNSPECIFIED ? LocalToUtc(_ticks) : _ticks;
}

}  // namespace henvale
