/*
 * Keeps two separate entries in the preference store, the settings as JSON and the owed notice as
 * plain text. A failed write is logged and not reported to the caller.
 */
#include "core/save/ConfigManager.h"

#include "core/save/SavedFields.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace henvale {
namespace {

constexpr std::string_view SETTINGS_KEY = "AppSettings";
constexpr std::string_view OWED_NOTICE_KEY = "OwedNotice";

}  // namespace

void ConfigManager::SaveAppSettings(const AppSettings& appSettings) {
    if (!Preferences::SetString(SETTINGS_KEY, ToSavedJson(appSettings))) {
        Log::Error("ERROR ConfigManager: the settings could not be saved");
    }
}

AppSettings ConfigManager::LoadAppSettings() {
    AppSettings settings;
    // An absent key gives the defaults without a warning; only stored text that fails to parse is
    // reported and set aside.
    if (Preferences::HasKey(SETTINGS_KEY) && !FromSavedJson(Preferences::GetString(SETTINGS_KEY), settings)) {
        Log::Warning("ConfigManager: the stored settings are unreadable, so the defaults apply");
        Preferences::SetDamagedAside();
    }
    return settings;
}

std::string ConfigManager::LoadOwedNotice() {
    return Preferences::GetString(OWED_NOTICE_KEY);
}

void ConfigManager::SaveOwedNotice(std::string_view name) {
    // Saving the name that is already stored costs no write.
    if (Preferences::GetString(OWED_NOTICE_KEY) == name) return;
    if (!Preferences::SetString(OWED_NOTICE_KEY, name))
        Log::Error("ERROR ConfigManager: the owed notice could not be saved");
}

}  // namespace henvale
