#include "platform/device/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "platform/device/StartupError.h"

namespace henvale {
namespace {

constexpr mode_t FILE_MODE = 0644;

DataFolder& Folder() {
    return Device::Current().GetDataFolder();
}

std::string UserFolder() {
    char* path = SDL_GetPrefPath(nullptr, "henvale");
    if (!path)
        throw StartupError(fmt::format("cannot make a data folder: {}; name one with --data-dir", SDL_GetError()));
    std::string folder = path;
    SDL_free(path);
    return folder;
}

/// Logs the failure that `errno` describes, and returns false.
bool Failed(std::string_view action, std::string_view name) {
    const int error = errno;
    Log::Error("DataFolder: cannot {} {}: {}", action, DataFolder::PathOf(name), std::strerror(error));
    return false;
}

bool FailWith(int error) {
    errno = error;
    return false;
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteTo(const std::string& path, int mode, std::string_view bytes, bool flush) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, FILE_MODE);
    if (file < 0) return false;
    if (WriteAll(file, bytes) && (!flush || fsync(file) == 0)) return close(file) == 0;
    const int error = errno;
    close(file);
    return FailWith(error);
}

}  // namespace

DataFolder::DataFolder(std::string path, bool flushesToDisk)
    : _path(path.empty() ? UserFolder() : std::move(path)), _flushesToDisk(flushesToDisk) {
    const auto unwritable = [&](const std::string& cause) {
        return StartupError(fmt::format("cannot write to the data folder {}: {}", _path, cause));
    };
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw unwritable(error.message());
    if (!WriteTo(_path + "/.writable", O_TRUNC, "", false)) throw unwritable(std::strerror(errno));
    unlink((_path + "/.writable").c_str());

    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw unwritable(std::strerror(errno));
    // The lock dies with the process, so a crash leaves none behind. A file system without locks is let through.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StartupError(fmt::format("another copy of the game is already using the data folder {}", _path));
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

std::string DataFolder::PathOf(std::string_view name) {
    return std::filesystem::path(Folder()._path) / name;
}

bool DataFolder::Exists(std::string_view name) {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::int64_t DataFolder::SizeOf(std::string_view name) {
    struct stat status {};
    return stat(PathOf(name).c_str(), &status) == 0 ? status.st_size : 0;
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    std::optional<std::string> bytes = ReadRegularFile(PathOf(name), MAX_READ_BYTES);
    if (bytes || errno == ENOENT) return bytes;
    if (errno == EINVAL) {
        Log::Error("DataFolder: cannot read {}: it is not a regular file", PathOf(name));
    } else {
        Failed("read", name);
    }
    return bytes;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    return Folder().Replace(PathOf(name), bytes) || Failed("write", name);
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
    return WriteTo(PathOf(name), O_APPEND, bytes, false) || Failed("append to", name);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
    return rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0 || Failed("rename", from);
}

bool DataFolder::Delete(std::string_view name) {
    return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT || Failed("delete", name);
}

std::optional<std::string> DataFolder::MoveAside(std::string_view name, std::string_view suffix) {
    std::string newName = fmt::format("{}.{}", name, suffix);
    for (int number = 2; Exists(newName); ++number) newName = fmt::format("{}.{}-{}", name, suffix, number);
    return Rename(name, newName) ? std::optional(newName) : std::nullopt;
}

void DataFolder::InjectFault(WriteFault fault) {
    Folder()._fault = fault;
}

bool DataFolder::Replace(const std::string& path, std::string_view bytes) const {
    if (_fault == WriteFault::CANNOT_CREATE) return FailWith(EACCES);
    if (_fault == WriteFault::DISK_FULL) bytes = bytes.substr(0, bytes.size() / 2);

    const std::string draft = path + ".tmp";
    bool replaced = WriteTo(draft, O_TRUNC, bytes, _flushesToDisk);
    if (_fault != WriteFault::NONE) replaced = FailWith(_fault == WriteFault::DISK_FULL ? ENOSPC : EIO);
    if (!replaced || rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        return FailWith(error);
    }
    if (_flushesToDisk) fsync(_descriptor);  // Makes the rename itself survive a power cut.
    return true;
}

}  // namespace henvale
