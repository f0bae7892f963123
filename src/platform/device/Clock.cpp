/*
 * Supplies the time and the offset from UTC, either from the operating system or from a simulated
 * list of changes. Current picks the running Device's clock and falls back to the system's.
 */
#include "platform/device/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/device/Device.h"

namespace henvale {
namespace {

constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
        // Rounds down to whole ticks, also for times before the epoch, where a plain cast would
        // round up.
        const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime(UNIX_EPOCH_TICKS + sinceEpoch.count(), DateTimeKind::UTC);
    }

    TimeSpan UtcOffset(DateTime utc) const override {
        const std::time_t seconds = (utc.Ticks() - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
        std::tm local{};
        if (!localtime_r(&seconds, &local)) return {};
        // tm_gmtoff is in seconds, is positive east of UTC and includes daylight saving: 3600 is
        // one hour ahead.
        return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
    }
};

}  // namespace

const Clock& Clock::Current() {
    return Device::Exists() ? Device::Current().GetClock() : System();
}

const Clock& Clock::System() {
    static const SystemClock clock;
    return clock;
}

TimeSpan SimulatedClock::UtcOffset(DateTime utc) const {
    TimeSpan offset;
    for (const OffsetChange& change : _changes) {
        // The last change that has begun wins, which is why changes must be added in order of
        // time. With +1 h from the start and +2 h from April, a day in May matches both and gets
        // +2 h.
        if (change.from <= utc) offset = change.offset;
    }
    return offset;
}

}  // namespace henvale
