#pragma once

#include <string>
#include <typeinfo>

namespace henvale {

/// A class's name as it is written in the source, without its namespace.
std::string NameOfClass(const std::type_info& type);

}  // namespace henvale
