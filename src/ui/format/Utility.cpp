/*
 * Rounds and trims floats by scaling them with a power of ten, dropping the fraction and scaling
 * back. The second TidyUpLastDigits first works out that power from the size of the number, while
 * the others are given it. The scroll and random helpers only forward to the platform.
 */
#include "ui/format/Utility.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/ScrollView.h"
#include "platform/device/Random.h"

namespace henvale {
namespace {

float PowerOfTen(double exponent) {
    return static_cast<float>(std::pow(10.0, exponent));
}

/// A number above the first of these has one digit after its leading one, above the second two, and so on.
constexpr std::array DIGIT_BANDS{9.0f, 99.0f, 999.0f, 9'999.0f, 99'999.0f, 999'999.0f, 9'999'999.0f, 1e8f, 1e9f};

}  // namespace

float Utility::Round(float valueToRound, int maxDigits) {
    const float scale = PowerOfTen(maxDigits);
    return std::nearbyint(scale * valueToRound) / scale;
}

float Utility::Floor(float valueToRound, int maxDigits) {
    const float scale = PowerOfTen(maxDigits);
    // Rounds towards minus infinity, not towards zero: -1.25 to one decimal gives -1.3.
    return std::floor(valueToRound * scale) / scale;
}

float Utility::TidyUpLastDigits(float numberToMakeTidy, float numberOfDigits) {
    const float step = PowerOfTen(numberOfDigits);
    return step * std::floor(numberToMakeTidy / step);
}

float Utility::TidyUpLastDigits(float numberToMakeTidy, bool leaveSecondDigitIntact, bool roundToNearestFirstDigit) {
    // Counts the digits after the leading one: 12345 is above four bands. Keeping the second digit
    // makes the step 1000, and 12.345 steps become 12000; otherwise the step is 10000 and the
    // result 10000. The count stops at nine, so numbers from ten billion up keep more leading
    // digits.
    const auto trailingDigits = std::ranges::count_if(DIGIT_BANDS, [&](float band) { return numberToMakeTidy > band; });
    // Numbers up to 9, negative ones included, come back unchanged with their fraction.
    if (trailingDigits == 0) return numberToMakeTidy;
    const float step = PowerOfTen(static_cast<double>(trailingDigits - (leaveSecondDigitIntact ? 1 : 0)));
    const float steps = numberToMakeTidy / step;
    return step * (roundToNearestFirstDigit ? std::nearbyint(steps) : std::floor(steps));
}

bool Utility::IsDecimalNumber(float numberToTest) {
    // Comparing with the floor works for negative numbers too: -1.5 differs from -2. Infinity
    // counts as whole, and NaN as decimal because it equals nothing.
    return numberToTest != std::floor(numberToTest);
}

void Utility::SnapTo(const SceneObject& target, ScrollView& scrollView, float extraPadding) {
    scrollView.ScrollTo(target, extraPadding);
}

int Utility::RandomIndex(int count) {
    // RandomEnumValue casts the result straight to an enumerator, which relies on values that run
    // from 0 without gaps.
    return Random::Range(0, count);
}

}  // namespace henvale
