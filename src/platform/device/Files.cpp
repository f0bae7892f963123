#include "platform/device/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/device/StartupError.h"

namespace henvale {

namespace {

std::optional<std::string> FailWith(int error) {
    errno = error;
    return std::nullopt;
}

/// Reads to the end, but never more than one byte past `maxBytes`, which is enough to tell that the file is too long.
std::optional<std::string> ReadAll(int file, std::size_t maxBytes) {
    std::string bytes;
    std::array<char, 16384> block;
    for (;;) {
        const std::size_t room = maxBytes - std::min(maxBytes, bytes.size());
        const std::size_t wanted = room < block.size() ? room + 1 : block.size();
        const ssize_t count = read(file, block.data(), wanted);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        if (static_cast<std::size_t>(count) > room) return FailWith(EFBIG);
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

/// Zero for a regular file of at most `maxBytes`, or else why it is not read.
int RefusalOf(int file, std::size_t maxBytes) {
    struct stat status {};
    if (fstat(file, &status) != 0) return errno;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    return static_cast<std::uintmax_t>(status.st_size) > maxBytes ? EFBIG : 0;
}

/// Closes the file and gives back what was read, with `errno` still saying why if nothing was.
std::optional<std::string> CloseAfter(int file, std::optional<std::string> bytes) {
    const int error = bytes ? 0 : errno;
    close(file);
    errno = error;
    return bytes;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    return CloseAfter(file, ReadAll(file, std::numeric_limits<std::size_t>::max()));
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    // Without blocking, so that opening a pipe does not wait for a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const int refusal = RefusalOf(file, maxBytes);
    return CloseAfter(file, refusal ? FailWith(refusal) : ReadAll(file, maxBytes));
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "henvale-XXXXXX") {
    if (!mkdtemp(_path.data())) throw StartupError(fmt::format("cannot create {}: {}", _path, std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace henvale
