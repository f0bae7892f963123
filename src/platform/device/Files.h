#pragma once

#include <optional>
#include <string>

namespace henvale {

/// All bytes of a file, or nothing if it cannot be read; `errno` then says why.
std::optional<std::string> ReadFile(const std::string& path);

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
