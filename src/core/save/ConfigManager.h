#pragma once

#include "core/records/AppSettings.h"

namespace henvale {

/// Keeps the player's settings in the preference store.
class ConfigManager {
public:
    static void SaveAppSettings(const AppSettings& appSettings);
    /// The defaults when nothing readable is stored. Never writes.
    static AppSettings LoadAppSettings();
};

}  // namespace henvale
