#pragma once

namespace henvale {

/// Truncates towards zero and stops at the limits of an int. Not-a-number gives 0.
int SaturateToInt(double value);

/// `a + b`, stopping at the limits of an int.
int SaturatingAdd(int a, int b);

/// Infinities become the largest float of their sign, and not-a-number becomes 0.
float SaturateToFinite(float value);

}  // namespace henvale
