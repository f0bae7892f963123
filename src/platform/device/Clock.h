#pragma once

#include <vector>

#include "platform/device/DateTime.h"

namespace henvale {

/// The device's clock and time zone. The game reads it through DateTime::Now and DateTime::UtcNow.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;

    /// The running Device's clock, or the system's while there is no Device.
    static const Clock& Current();
    static const Clock& System();
};

/// A clock that moves only when told to. Its zone is UTC until set.
class SimulatedClock final : public Clock {
public:
    /// A Monday morning.
    static DateTime DefaultStart() { return {2026, 3, 2, 9, 0, 0, DateTimeKind::UTC}; }

    explicit SimulatedClock(DateTime start = DefaultStart()) { Set(start); }

    DateTime UtcNow() const override { return _now; }
    TimeSpan UtcOffset(DateTime utc) const override;

    void Set(DateTime now) { _now = now.ToUniversalTime(); }
    /// A negative span winds the clock back.
    void Advance(TimeSpan span) { _now += span; }
    /// Moves the device to a zone with a fixed offset.
    void SetUtcOffset(TimeSpan offset) { _changes = {{DateTime::MinValue(), offset}}; }
    /// Adds a daylight-saving change to the zone. Add changes in order of time.
    void ChangeUtcOffsetAt(DateTime utc, TimeSpan offset) { _changes.push_back({utc.ToUniversalTime(), offset}); }

private:
    struct OffsetChange {
        DateTime from;
        TimeSpan offset;
    };

    DateTime _now;
    std::vector<OffsetChange> _changes;
};

}  // namespace henvale
