#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Json.h"

namespace henvale {

/// Stores a bare array as the object {"Items": [...]}, since the root of everything stored is an object.
class JsonHelper {
public:
    static std::string ToJson(const std::vector<Json>& array, bool prettyPrint = false);
    /// Empty for any other text.
    static std::vector<Json> FromJson(std::string_view text);
};

}  // namespace henvale
