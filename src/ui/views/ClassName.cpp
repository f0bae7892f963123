/*
 * Makes a runtime type name readable and cuts off everything up to its last colon.
 */
#include "ui/views/ClassName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace henvale {

std::string NameOfClass(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    // In henvale::ShopDialog the last colon is at 8, so the name starts at 9. Without a colon,
    // npos + 1 wraps to 0 and the whole name is kept.
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace henvale
