#pragma once

#include <cstddef>

namespace henvale {

template <class List>
int CountOf(const List& list) {
    return static_cast<int>(list.size());
}

template <class List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < CountOf(list);
}

/// The element at `index`, or null for an index outside the list.
template <class List>
auto* RowAt(List& list, int index) {
    return IsIndexOf(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace henvale
