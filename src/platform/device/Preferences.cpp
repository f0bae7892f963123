#include "platform/device/Preferences.h"

#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

Json ReadValues() {
    const std::optional<std::string> text = DataFolder::Read(FILE_NAME);
    if (!text) return Json::Object();
    std::optional<Json> values = Json::Parse(*text);
    if (values && values->IsObject()) return std::move(*values);
    Log::Warning("Preferences: {} is damaged; using the defaults", DataFolder::PathOf(FILE_NAME));
    return Json::Object();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Loaded()._values.Has(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Loaded()._values[key].AsString(fallback);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    Preferences& store = Loaded();
    if (!store._unsaved && store._values[key] == Json(value)) return true;
    store._values.Set(key, value);
    return store.Store();
}

Preferences& Preferences::Loaded() {
    Preferences& store = Device::Current().GetPreferences();
    if (store._values.IsNull()) store._values = ReadValues();
    return store;
}

bool Preferences::Store() {
    _unsaved = !DataFolder::Write(FILE_NAME, _values.Dump(2) + '\n');
    return !_unsaved;
}

}  // namespace henvale
