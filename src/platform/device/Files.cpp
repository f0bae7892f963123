#include "platform/device/Files.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/device/StartupError.h"

namespace henvale {

std::optional<std::string> ReadFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file)) bytes.append(block.data(), count);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    errno = error;
    return error ? std::nullopt : std::optional(std::move(bytes));
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "henvale-XXXXXX") {
    if (!mkdtemp(_path.data())) throw StartupError(fmt::format("cannot create {}: {}", _path, std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace henvale
