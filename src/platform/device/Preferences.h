#pragma once

#include <string>
#include <string_view>

#include "platform/device/Json.h"

namespace henvale {

/// Small texts by key, kept in the data folder. A change is written at once. The static calls work on the running
/// Device's store.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// False if the store could not be written; the value still holds for this run.
    static bool SetString(std::string_view key, std::string_view value);
    /// For a value found damaged: keeps the file aside as one that cannot be read, and starts again from no values.
    static void SetDamagedAside();

private:
    static Preferences& Loaded();
    bool Store();

    Json _values;  ///< Null until the file has been read.
    bool _unsaved = false;
};

}  // namespace henvale
