#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace henvale {

/// All bytes of a regular file (or of one that a link leads to) of at most `maxBytes`, or nothing; `errno` then says
/// why: EISDIR for a folder, EINVAL for a pipe, a device or a socket, EFBIG for a file that is too long. Never waits
/// for a writer, so a pipe in the file's place cannot hold the caller up.
std::optional<std::string> ReadFile(const std::string& path,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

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
