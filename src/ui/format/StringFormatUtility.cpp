/*
 * Writes money, plain numbers and durations as text. MoneyFormat picks a unit by size and passes
 * the scaled amount to Grouped, or passes an amount below the first unit to Number. MoneyValue
 * puts the currency's icon in front of that result. The two time formats are independent of the
 * rest and work on the parts of a TimeSpan.
 */
#include "ui/format/StringFormatUtility.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/data/CurrencyData.h"
#include "core/records/Saturate.h"

namespace henvale {
namespace {

// The threshold is separate from the divisor: thousands are shortened only from 10,000, so 9999 is
// still written in full.
struct Unit {
    float from;
    double size;
    const char* suffix;
};

// Must run from largest to smallest, since MoneyFormat takes the first unit that fits.
constexpr Unit UNITS[] = {{1e9f, 1e9, "B"}, {1e6f, 1e6, "M"}, {1e4f, 1e3, "k"}};

// The sign is written apart because a width of two would count it: -5 becomes "-05" and not "-5".
std::string TwoDigits(int part) {
    return fmt::format("{}{:02}", part < 0 ? "-" : "", std::abs(part));
}

}  // namespace

std::string StringFormatUtility::MoneyFormat(float val) {
    constexpr int DECIMALS = 3;
    const float amount = SaturateToFinite(val);
    for (const Unit& unit : UNITS) {
        // The unit is chosen before rounding, so 999,999,936 gives "1,000.000M". Negative amounts
        // reach no threshold and are written by Number, without a suffix.
        if (amount >= unit.from) return Grouped(amount / unit.size, DECIMALS) + unit.suffix;
    }
    return Number(amount);
}

std::string StringFormatUtility::MoneyValue(Currency cur, float val) {
    return fmt::format(R"(<sprite="{}" index="0">{})", CurrencyData::Of(cur).textSpriteAsset, MoneyFormat(val));
}

std::string StringFormatUtility::Number(float val) {
    // Negative zero also equals 0, and so loses its sign.
    return val == 0 ? "0" : fmt::format("{:.7G}", val);
}

std::string StringFormatUtility::Grouped(double val, int decimals) {
    constexpr std::size_t GROUP = 3;
    // A decimal tie such as 1.2345 is seldom exact in binary; the nudge makes it round away from zero every time.
    constexpr double NUDGE = 1 + 1e-15;
    std::string text = fmt::format("{:.{}f}", val * NUDGE, decimals);
    const std::size_t firstDigit = text.front() == '-' ? 1 : 0;
    // Inserts commas from the right: "1234567.000" becomes "1234,567.000" and then
    // "1,234,567.000". The strict comparison prevents a comma before the first digit, also after a
    // minus sign. Text without a point, such as "inf", is left alone when decimals are asked for.
    for (std::size_t end = decimals > 0 ? text.find('.') : text.size();
         end != std::string::npos && end > firstDigit + GROUP;) {
        end -= GROUP;
        text.insert(end, ",");
    }
    return text;
}

std::string StringFormatUtility::AnalogTime(TimeSpan t) {
    std::string text;
    if (t.Days() >= 1) text += fmt::format("{}d ", t.Days());
    if (t.Hours() >= 1) text += fmt::format("{}h ", t.Hours());
    if (t.Minutes() >= 1) text += fmt::format("{}m ", t.Minutes());
    // Seconds have no check for zero, so an empty duration still gives "0s ".
    if (t.Days() < 1) text += fmt::format("{}s ", t.Seconds());
    return text;
}

std::string StringFormatUtility::DigitalTime(TimeSpan t) {
    return fmt::format("{}:{}:{}", TwoDigits(t.Hours()), TwoDigits(t.Minutes()), TwoDigits(t.Seconds()));
}

}  // namespace henvale
