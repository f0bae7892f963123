#pragma once

#include <cstddef>

#include "platform/math/Math.h"

namespace henvale {

/// The element at `index`, or null for an index outside the list.
template <class List>
auto* RowAt(List& list, int index) {
    return IsValidIndex(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace henvale
