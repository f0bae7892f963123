#pragma once

#include <string>

namespace henvale {

struct AppSettings;
struct GameState;

/// The record as compact JSON, exactly as it is stored.
std::string ToSavedJson(const GameState& state);
std::string ToSavedJson(const AppSettings& settings);

/// Reads stored JSON over the record. A field keeps its value when its key is missing, and also (with a warning) when
/// the stored value does not fit its type. False when the text is not a JSON object.
bool FromSavedJson(const std::string& json, GameState& state);
bool FromSavedJson(const std::string& json, AppSettings& settings);

}  // namespace henvale
