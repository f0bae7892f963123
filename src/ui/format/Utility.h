#pragma once

#include <string_view>

#include "core/data/EnumNames.h"

namespace henvale {

class SceneObject;
class ScrollView;

/// Small numeric rules, all in single precision, and a few odds and ends.
class Utility {
public:
    /// To `maxDigits` decimals, ties to even.
    static float Round(float valueToRound, int maxDigits);
    static float Floor(float valueToRound, int maxDigits);
    /// Clears the last digits: (12345, 2) gives 12300.
    static float TidyUpLastDigits(float numberToMakeTidy, float numberOfDigits);
    /// Keeps only the leading digit or two: (12345, true, true) gives 12000.
    static float TidyUpLastDigits(float numberToMakeTidy, bool leaveSecondDigitIntact, bool roundToNearestFirstDigit);
    static bool IsDecimalNumber(float numberToTest);

    /// Any enumerator, each equally likely. The enumeration needs its `EnumNames`.
    template <class Enum>
    static Enum RandomEnumValue() {
        return static_cast<Enum>(RandomIndex(EnumCount<Enum>()));
    }

    /// Scrolls a list so that `target` sits at its top.
    static void SnapTo(const SceneObject& target, ScrollView& scrollView, float extraPadding);

    /// A note for whoever reads the code; the game prints nothing.
    static void EditorLog(std::string_view /*logString*/, bool /*warning*/ = false) {}

private:
    static int RandomIndex(int count);
};

}  // namespace henvale
