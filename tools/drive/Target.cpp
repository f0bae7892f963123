/*
 * Reads the written form of a target: two numbers around a comma become a screen point, and other
 * text is kept as the description alone.
 */
#include "drive/Target.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace henvale {

Target::Target(std::string_view written) : description(written), point(ParsePair(written, ',')) {}

Target::Target(Vec2 screenPoint)
    : description(fmt::format("{},{}", screenPoint.x, screenPoint.y)), point(screenPoint) {}

std::optional<double> ParseNumber(std::string_view text) {
    constexpr double LARGEST = 1e12;
    double number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // from_chars also reads "inf" and "nan". The limit drops both, as a comparison with NaN is
    // false, and keeps ParsePair's cast to float in range.
    if (result.ec == std::errc() && result.ptr == end && std::abs(number) <= LARGEST) return number;
    return std::nullopt;
}

std::optional<Vec2> ParsePair(std::string_view text, char separator) {
    // Splits at the first separator, so "1,2,3" fails on "2,3".
    const std::size_t middle = text.find(separator);
    if (middle == std::string_view::npos) return std::nullopt;
    const std::optional<double> x = ParseNumber(text.substr(0, middle));
    const std::optional<double> y = ParseNumber(text.substr(middle + 1));
    if (!x || !y) return std::nullopt;
    return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

}  // namespace henvale
