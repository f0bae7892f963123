/*
 * Checks times against a simulated clock whose UTC offset the tests set and change. A value is
 * either UTC, local, or a bare reading without a kind, and much here is about how the three
 * convert and compare. The clock stands still unless a test advances it, so two calls of Now give
 * equal values.
 */
#include "platform/device/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/device/SimulatedDevice.h"

namespace henvale {
namespace {

TimeSpan Hours(double count) {
    return TimeSpan::FromHours(count);
}

DateTime Utc(std::string_view text) {
    // Throws on text that does not parse, so a mistyped date fails its test.
    return DateTime::Parse(text).value();
}

TEST(DateTime, StoredFormHoldsTheKindAboveUtcTicks) {
    SimulatedDevice device({}, Utc("1970-01-01T00:00:00Z"));
    device.clock.SetUtcOffset(Hours(2));
    // The start of 1970, in ticks of 100 nanoseconds since the year 1.
    constexpr std::int64_t EPOCH = 621'355'968'000'000'000;

    // The top two bits hold the kind: bit 62 for UTC, bit 63 for local, none for a bare reading.
    // Local time is stored as UTC ticks too, while a bare reading keeps its own two hours ahead.
    EXPECT_EQ(DateTime::UtcNow().ToBinary(), EPOCH + (std::int64_t{1} << 62));
    EXPECT_EQ(DateTime::Now().ToBinary(), EPOCH + INT64_MIN);
    EXPECT_EQ(DateTime(DateTime::Now().Ticks()).ToBinary(), EPOCH + Hours(2).Ticks());

    device.clock.SetUtcOffset(Hours(-5));
    // The stored moment is the same, and only its reading follows the new offset.
    EXPECT_EQ(DateTime::FromBinary(EPOCH + INT64_MIN).ToString(), "1969-12-31T19:00:00");
}

TEST(DateTime, DaylightSavingNeitherMakesNorLosesTime) {
    // The clocks go forward in the first round and back in the second.
    for (const double offsetAfter : {2.0, 0.0}) {
        SimulatedDevice device({}, Utc("2026-03-28T23:30:00Z"));
        device.clock.SetUtcOffset(Hours(1));
        device.clock.ChangeUtcOffsetAt(Utc("2026-03-29T01:00:00Z"), Hours(offsetAfter));
        const DateTime before = DateTime::Now();
        const DateTime bareReading(before.Ticks());

        device.clock.Advance(Hours(2));
        // It is 01:30 UTC, so the clock reads 03:30 or 01:30, having started at 00:30. The
        // difference must be two hours in both cases.
        EXPECT_EQ(DateTime::Now().Hour(), 1 + offsetAfter);
        EXPECT_EQ(DateTime::Now() - before, Hours(2));
        // A bare reading is taken as local, with the offset that held at that time.
        EXPECT_EQ(DateTime::Now() - bareReading, Hours(2));
        EXPECT_EQ(DateTime::Now() - DateTime(DateTime::Now().Ticks()), TimeSpan());
        EXPECT_EQ(DateTime::Today().ToString(), "2026-03-29T00:00:00");
    }
}

TEST(DateTime, SaturatesAtTheEndsOfTime) {
    SimulatedDevice device;
    device.clock.SetUtcOffset(Hours(-8));
    EXPECT_EQ(DateTime::Now().AddDays(1e300), DateTime::MaxValue());
    // The smallest span has no positive counterpart, so subtracting it cannot be done by adding
    // its negative.
    EXPECT_EQ(DateTime::Now() + TimeSpan(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::Now() - TimeSpan(INT64_MIN), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Now().AddSeconds(NAN), DateTime::Now());
    // With all bits set, the ticks lie beyond the last date and are held to it.
    EXPECT_EQ(DateTime::FromBinary(-1).ToString(), "9999-12-31T23:59:59");
    // Stays at 0, although an offset of -8 hours would otherwise move it.
    EXPECT_EQ(DateTime().ToUniversalTime().Ticks(), 0);
}

TEST(DateTime, ParsesOnlyRealDates) {
    // The 29th of February is day 31 + 29, so a second later it is day 61.
    EXPECT_EQ(Utc("2028-02-29T23:59:59Z").AddSeconds(1).DayOfYear(), 61);
    for (const char* text : {"", "noon", "2026-02-29T00:00:00Z", "2026-03-02T24:00:00Z", "2026-03-02T09:00:00Zz"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace henvale
