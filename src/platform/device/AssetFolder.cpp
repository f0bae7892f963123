/*
 * Finds the asset folder once, then turns asset names into paths below it for looking up, listing
 * and reading. Whether an asset is missing shows in the result of Exists, List and Read, while
 * ReadJson throws, since its callers get a value and not an optional.
 */
#include "platform/device/AssetFolder.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/device/Files.h"
#include "platform/device/StartupError.h"

namespace henvale {
namespace {

namespace fs = std::filesystem;

std::string FindRoot() {
    // SDL may give null here, and the current folder then stands in. The string belongs to the
    // caller and is freed once the path has copied it.
    char* basePath = SDL_GetBasePath();
    const fs::path program = basePath ? basePath : "./";
    SDL_free(basePath);

    const fs::path built = program / "assets";
    // With the program in /usr/bin/ this becomes /usr/share/henvale/assets.
    const fs::path installed = (program / "../share/henvale/assets").lexically_normal();
    std::error_code ignored;
    if (fs::is_directory(built, ignored)) return built;
    if (fs::is_directory(installed, ignored)) return installed;
    throw StartupError(fmt::format("the game's assets are in neither {} nor {}", built.string(), installed.string()));
}

}  // namespace

const std::string& AssetFolder::Root() {
    // Searched for at the first call only. If FindRoot throws, the static stays uninitialized and
    // the next call searches again.
    static const std::string root = FindRoot();
    return root;
}

std::string AssetFolder::PathOf(std::string_view name) {
    return fmt::format("{}/{}", Root(), name);
}

bool AssetFolder::Exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(PathOf(name), ignored);
}

std::vector<std::string> AssetFolder::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), ignored)) {
        // Relative to the root and with forward slashes, so that a listed name can be passed
        // straight to Read or Exists.
        std::string name = entry.path().lexically_relative(Root()).generic_string();
        if (entry.is_regular_file(ignored) && name.ends_with(extension)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> AssetFolder::Read(std::string_view name) {
    return ReadFile(PathOf(name));
}

Json AssetFolder::ReadJson(std::string_view name) {
    const std::string path = PathOf(name);
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw StartupError(fmt::format("cannot read the asset {}: {}", path, std::strerror(errno)));
    std::string error;
    std::optional<Json> json = Json::Parse(*text, &error);
    if (!json) throw StartupError(fmt::format("the asset {} is broken: {}", path, error));
    return std::move(*json);
}

}  // namespace henvale
