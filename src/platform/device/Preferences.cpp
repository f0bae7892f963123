/*
 * Holds the preferences as one JSON object, read on first use and written back whole when a text
 * changes. The public calls go through Loaded, which takes the running Device's store and fills it
 * if it is still null. A missing file gives an empty object without a warning, while a damaged one
 * is first moved aside.
 */
#include "platform/device/Preferences.h"

#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";

/// A damaged file is kept aside, as the save is, so that the next change can be written in its place.
Json KeepAside() {
    if (const std::optional<std::string> keptAs = DataFolder::MoveAside(FILE_NAME)) {
        Log::Warning("Preferences: {} is damaged; it has been kept as {}, and the defaults apply",
                     DataFolder::PathOf(FILE_NAME), *keptAs);
    } else {
        Log::Warning("Preferences: {} is damaged; using the defaults", DataFolder::PathOf(FILE_NAME));
    }
    return Json::Object();
}

Json ReadValues() {
    const std::optional<std::string> text = DataFolder::Read(FILE_NAME);
    if (!text && !DataFolder::Exists(FILE_NAME)) return Json::Object();
    std::optional<Json> values = text ? Json::Parse(*text) : std::nullopt;
    // Valid JSON that is no object, such as [1], counts as damaged too, since values are looked up
    // by key.
    if (values && values->IsObject()) return std::move(*values);
    return KeepAside();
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
    // An equal value needs no write, unless the last write failed: then setting the same value
    // tries again.
    if (!store._unsaved && store._values[key] == Json(value)) return true;
    store._values.Set(key, value);
    return store.Store();
}

void Preferences::SetDamagedAside() {
    Preferences& store = Loaded();
    if (DataFolder::Exists(FILE_NAME)) store._values = KeepAside();
}

Preferences& Preferences::Loaded() {
    Preferences& store = Device::Current().GetPreferences();
    // ReadValues returns an object in every case, so null can only mean that the file has not been
    // read yet.
    if (store._values.IsNull()) store._values = ReadValues();
    return store;
}

bool Preferences::Store() {
    _unsaved = !DataFolder::Write(FILE_NAME, _values.Dump(2) + '\n');
    return !_unsaved;
}

}  // namespace henvale
