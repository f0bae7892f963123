#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace henvale {

/// All bytes of a file, or nothing if it cannot be read; `errno` then says why.
std::optional<std::string> ReadFile(const std::string& path);

/// The same for a regular file (or one that a link leads to) of at most `maxBytes`; for anything else, `errno` is
/// EISDIR for a folder, EINVAL for a pipe, a device or a socket and EFBIG for a longer file. It never waits for a
/// writer, so a pipe in the file's place cannot hold the caller up.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);

/// A new, empty folder that is deleted, with all that is in it, when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace henvale
