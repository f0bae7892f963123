#pragma once

#include <string>
#include <string_view>

#include "core/records/AppSettings.h"

namespace henvale {

/// Keeps the player's settings in the preference store.
class ConfigManager {
public:
    static void SaveAppSettings(const AppSettings& appSettings);
    /// The defaults when nothing readable is stored. Never writes.
    static AppSettings LoadAppSettings();

    /// The name of a notice that the player has yet to see, kept beside the settings until then; empty for none.
    static std::string LoadOwedNotice();
    static void SaveOwedNotice(std::string_view name);
};

}  // namespace henvale
