#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Json.h"

/// The read-only files that ship with the game, named like "data/sounds.json". They are found from the program's own
/// place, in a build folder or installed, and need no Device.
namespace henvale::AssetFolder {

/// Throws StartupError if there is no asset folder.
const std::string& Root();
std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
/// The names of all files in and below `folder` that end in `extension`, sorted: "audio/sfx/tap.ogg", ...
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

std::optional<std::string> Read(std::string_view name);
/// Throws StartupError, naming the file and the cause, if it is missing or malformed.
Json ReadJson(std::string_view name);

}  // namespace henvale::AssetFolder
