/*
 * Pins the text given for money and durations, and the rounding helpers, with tables of inputs and
 * expected results. The cases sit mostly at borders: where a suffix starts, at exact halves, and
 * below zero.
 */
#include <gtest/gtest.h>

#include "core/records/MoneyValue.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/format/Utility.h"

namespace henvale {
namespace {

TEST(Format, Money) {
    // Amounts are written out below 10000 and shortened from there on. Billions are the last
    // suffix used, so 2.5e12 becomes 2,500.000B, and negative amounts are not shortened.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {-0.0f, "0"},         {12.75f, "12.75"},   {9999, "9999"},      {10000, "10.000k"},
        {12345, "12.345k"}, {999999, "999.999k"}, {1234567, "1.235M"}, {1234500, "1.235M"}, {2.5e12f, "2,500.000B"},
        {-25000, "-25000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(StringFormatUtility::MoneyFormat(amount), text);
    EXPECT_EQ(MoneyValue(Currency::HARD, 2.5f).ToString(), R"(<sprite="icons/cash" index="0">2)");
}

TEST(Format, Durations) {
    struct Case {
        double seconds;
        const char *analog, *digital;
    };
    // The analog form keeps the two largest units, so 26 hours and 5 seconds lose the seconds. The
    // digital form leaves out the day and shows 02:00:05.
    const Case cases[] = {{0, "0s ", "00:00:00"},           {125, "2m 5s ", "00:02:05"},
                          {3 * 3600, "3h 0s ", "03:00:00"}, {26 * 3600 + 5, "1d 2h ", "02:00:05"},
                          {-5, "-5s ", "00:00:-05"},        {-120, "0s ", "00:-02:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(StringFormatUtility::AnalogTime(TimeSpan::FromSeconds(c.seconds)), c.analog);
        EXPECT_EQ(StringFormatUtility::DigitalTime(TimeSpan::FromSeconds(c.seconds)), c.digital);
    }
}

TEST(Utility, RoundsHalvesToEven) {
    // 2.25 lies halfway between 2.2 and 2.3 and goes to the even 2.2, while 2.75 goes up to 2.8.
    EXPECT_EQ(Utility::Round(2.25f, 1), 2.2f);
    EXPECT_EQ(Utility::Round(2.75f, 1), 2.8f);
    EXPECT_EQ(Utility::Round(-0.5f, 0), 0);
    EXPECT_EQ(Utility::Floor(2.79f, 1), 2.7f);
}

TEST(Utility, TidiesToTheLeadingDigits) {
    // Two leading digits are kept, and halves go to the even one: 12500 gives 12000 but 13500
    // gives 14000. Negative numbers are left as they are.
    const std::pair<float, float> cases[] = {{9, 9},         {10, 10},       {987, 990},   {12345, 12000},
                                             {12500, 12000}, {13500, 14000}, {-987, -987}, {1.234e9f, 1.2e9f}};
    for (const auto& [number, tidy] : cases) EXPECT_EQ(Utility::TidyUpLastDigits(number, true, true), tidy);
    // With both flags off one digit is kept and the rest is cut, not rounded, so 19999 falls to
    // 10000.
    EXPECT_EQ(Utility::TidyUpLastDigits(19999, false, false), 10000);
    EXPECT_EQ(Utility::TidyUpLastDigits(12345, 2), 12300);
}

}  // namespace

}  // namespace henvale
