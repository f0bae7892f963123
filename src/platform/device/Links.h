#pragma once

#include <string>
#include <string_view>

namespace henvale::Links {

/// Hands a web or mail address to the system. Any other kind of address is refused. Failures are logged.
bool Open(std::string_view url);

/// Percent-encodes a text for use as one value of a query.
std::string Escape(std::string_view text);

}  // namespace henvale::Links
