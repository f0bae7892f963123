#pragma once

#include <array>
#include <cstddef>

namespace henvale {

// An enumeration that is shown, logged or written in a table runs from 0 without gaps and has an `EnumNames` overload
// beside it that lists its enumerators in order.

template <class Enum>
constexpr int EnumCount() {
    return static_cast<int>(EnumNames(Enum{}).size());
}

/// The enumerator as it is spelt in the code.
template <class Enum>
constexpr const char* EnumName(Enum value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "UNKNOWN";
}

}  // namespace henvale
