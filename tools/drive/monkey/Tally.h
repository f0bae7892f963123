#pragma once

#include <functional>
#include <map>
#include <string>

namespace henvale {

/// How often each thing happened.
using Tally = std::map<std::string, int, std::less<>>;

}  // namespace henvale
