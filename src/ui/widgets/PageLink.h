#pragma once

#include <string_view>

namespace henvale::PageLink {

inline constexpr std::string_view CANNOT_OPEN = "Can't open the page!";

/// Hands a web or mail address to the system, and says so on screen when it cannot be opened.
bool Open(std::string_view url);

}  // namespace henvale::PageLink
