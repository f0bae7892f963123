/*
 * Keeps the app's files in one locked folder and replaces them so that a crash leaves the old or
 * the new bytes. The constructor proves that the folder can be written and takes the lock; the
 * static calls then reach it through the running Device. Write makes a draft, renames it over the
 * old file and, when room runs out, deletes expendable files and tries again. The helpers return
 * false or -1 and leave the cause in errno, which the callers read to choose what to do and what
 * to log, so no call that may change errno can come in between.
 */
#include "platform/device/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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
    // The message can still point to --data-dir, because a path named there never gets to this
    // function.
    if (!path)
        throw StartupError(fmt::format("cannot make a data folder: {}; name one with --data-dir", SDL_GetError()));
    std::string folder = path;
    SDL_free(path);
    return folder;
}

/// Logs the failure that `errno` describes, and returns false.
bool Failed(std::string_view action, std::string_view name) {
    // Saved first, because building the path and the message may change errno.
    const int error = errno;
    Log::Error("DataFolder: cannot {} {}: {}", action, DataFolder::PathOf(name), std::strerror(error));
    return false;
}

// Lets a function fail with a chosen cause in one expression; Write and Failed read it from errno
// later.
bool FailWith(int error) {
    errno = error;
    return false;
}

// The system may take only part of the bytes at a time: if 4 of 10 are written, the next round
// offers the other 6. A call interrupted by a signal is repeated.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndClose(int file, std::string_view bytes, bool flush) {
    // The result of close counts too, since some file systems report a failed write only then.
    if (WriteAll(file, bytes) && (!flush || fsync(file) == 0)) return close(file) == 0;
    // The first failure is the one to report, and close could overwrite it.
    const int error = errno;
    close(file);
    return FailWith(error);
}

/// Writes only to a regular file, never through a link, which could lead out of the folder: neither a symbolic one
/// nor a second name of a file elsewhere. Without blocking, so that a pipe in its place cannot stop the game.
bool WriteTo(const std::string& path, int mode, std::string_view bytes, bool flush) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | mode, FILE_MODE);
    if (file < 0) return false;
    struct stat status {};
    // Looks at the open file and not at the path, so what is checked is what gets written, even if
    // the name changes hands in between.
    int refusal = fstat(file, &status) != 0 ? errno : 0;
    if (refusal == 0 && (!S_ISREG(status.st_mode) || status.st_nlink != 1)) refusal = EINVAL;
    if (refusal == 0) return WriteAndClose(file, bytes, flush);
    close(file);
    return FailWith(refusal);
}

/// "<path>.<suffix>", or "<path>.<suffix>-2" and so on, whichever is not taken.
std::string FreeNameBeside(std::string_view path, std::string_view suffix) {
    std::string name = fmt::format("{}.{}", path, suffix);
    for (int number = 2; access(name.c_str(), F_OK) == 0; ++number) {
        name = fmt::format("{}.{}-{}", path, suffix, number);
    }
    return name;
}

/// A new file at `path`, open for writing. A file left there by a run that died is deleted. Whatever else has the
/// name, such as a folder, is moved aside whole, so that it can never stop the game from saving.
int CreateNew(const std::string& path) {
    // The first round may have to clear the name, and the second then creates the file. If
    // something takes the name again, the loop gives up instead of spinning.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Never opens what is already there, which may be a link, a pipe or a folder.
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
        // An error other than EEXIST is not about a taken name, so clearing it would not help. It
        // goes to the caller in errno.
        if (file >= 0 || errno != EEXIST) return file;
        // Unlinking removes a file or a link but not a folder, which falls through to being moved
        // aside.
        if (unlink(path.c_str()) == 0) continue;
        const std::string aside = FreeNameBeside(path, "in-the-way");
        if (rename(path.c_str(), aside.c_str()) != 0) return -1;
        Log::Warning("DataFolder: {} was in the way and has been moved to {}", path, aside);
    }
    // Set again, because the log call may have changed errno.
    errno = EEXIST;
    return -1;
}

bool IsShortOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

}  // namespace

// Works with _path and not with the static calls, which go through the running Device. A failure
// throws here, while later ones are only reported, because without a folder the game could save
// nothing.
DataFolder::DataFolder(std::string path, bool flushesToDisk)
    : _path(path.empty() ? UserFolder() : std::move(path)), _flushesToDisk(flushesToDisk) {
    const auto unwritable = [&](const std::string& cause) {
        return StartupError(fmt::format("cannot write to the data folder {}: {}", _path, cause));
    };
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw unwritable(error.message());
    // Made afresh, so that whatever was left at the probe's name cannot stop the launch.
    const int probe = CreateNew(_path + "/.writable");
    if (probe < 0) throw unwritable(std::strerror(errno));
    close(probe);
    unlink((_path + "/.writable").c_str());

    // This one descriptor serves for the lock, for asking about free space and for flushing
    // renames, so it stays open as long as the object lives.
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw unwritable(std::strerror(errno));
    // The lock dies with the process, so a crash leaves none behind. A file system without locks is let through.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor has to be
        // closed by hand.
        close(_descriptor);
        throw StartupError(fmt::format("another copy of the game is already using the data folder {}", _path));
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

std::string DataFolder::PathOf(std::string_view name) {
    // Joining with an absolute name would drop the folder altogether, one reason why names must be
    // plain.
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
    // A missing file is normal, as on a first launch, and is left to the caller without a log
    // line.
    if (bytes || errno == ENOENT) return bytes;
    if (errno == EINVAL) {
        Log::Error("DataFolder: cannot read {}: it is not a regular file", PathOf(name));
    } else {
        Failed("read", name);
    }
    return bytes;
}

WriteResult DataFolder::Write(std::string_view name, std::string_view bytes) {
    DataFolder& folder = Folder();
    folder.BeforeChange();
    const std::string path = PathOf(name);
    bool written = folder.Replace(path, bytes);
    // Goes on only while the cause is a lack of room. With two expendable files, the first is
    // deleted and the write repeated; if that works, the second stays. Another kind of error ends
    // the loop, as deleting more would not help.
    for (std::size_t next = 0; !written && IsShortOfRoom(errno) && next < folder._expendable.size(); ++next) {
        const std::string& spare = folder._expendable[next];
        // The file being written is never deleted to make room for itself, since a failed write
        // must leave its old bytes in place.
        if (spare == name || !Exists(spare) || !Delete(spare)) {
            // Exists and Delete may have changed errno, and the loop's condition reads it again.
            // Without this the remaining files would not be tried.
            errno = ENOSPC;
            continue;
        }
        Log::Warning("DataFolder: {} has been deleted to make room for {}", spare, name);
        written = folder.Replace(path, bytes);
    }
    // errno still holds the cause of the last Replace. The flag makes CanSpare refuse, so that
    // writers of less important files hold back.
    folder._shortOfRoom = !written && IsShortOfRoom(errno);
    if (written) return {};
    const WriteFailure failure = folder._shortOfRoom ? WriteFailure::DISK_FULL : WriteFailure::NOT_WRITABLE;
    Failed("write", name);
    return {failure};
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
    const DataFolder& folder = Folder();
    folder.BeforeChange();
    // Has to come before the write, because it shortens bytes. On an injected disk with room for
    // 10, an append of 25 writes 10 and then fails with ENOSPC, as a disk that fills up midway
    // would.
    const bool fits = folder.Fits(bytes);
    return (WriteTo(PathOf(name), O_APPEND, bytes, false) && (fits || FailWith(ENOSPC))) || Failed("append to", name);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
    Folder().BeforeChange();
    return rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0 || Failed("rename", from);
}

bool DataFolder::Delete(std::string_view name) {
    Folder().BeforeChange();
    // ENOENT counts as success, because the file is gone either way.
    return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT || Failed("delete", name);
}

std::optional<std::string> DataFolder::MoveAside(std::string_view name, std::string_view suffix) {
    // The search for a free name needs the full path, but Rename adds the folder itself, so only
    // the last part is handed on.
    std::string newName = std::filesystem::path(FreeNameBeside(PathOf(name), suffix)).filename().string();
    return Rename(name, newName) ? std::optional(newName) : std::nullopt;
}

std::int64_t DataFolder::FreeBytes() {
    return Folder().Free();
}

void DataFolder::KeepFree(std::int64_t bytes) {
    // Only noted here. Write and Append ignore it; it takes effect when a writer asks CanSpare
    // first.
    Folder()._keptFree = bytes;
}

bool DataFolder::CanSpare(std::int64_t bytes) {
    const DataFolder& folder = Folder();
    // With 100 bytes free and 30 kept, 70 can be spared but 71 cannot.
    return !folder._shortOfRoom && folder.Free() - bytes >= folder._keptFree;
}

void DataFolder::MarkExpendable(std::string_view name) {
    // A name marked twice does no harm: once its file is deleted, Write skips the second entry.
    Folder()._expendable.emplace_back(name);
}

void DataFolder::InjectFault(WriteFault fault) {
    Folder()._fault = fault;
}

void DataFolder::InjectCapacity(std::optional<std::int64_t> bytes) {
    Folder()._capacity = bytes;
}

void DataFolder::InjectBeforeChange(std::function<void()> hook) {
    Folder()._beforeChange = std::move(hook);
}

void DataFolder::BeforeChange() const {
    if (_beforeChange) _beforeChange();
}

std::int64_t DataFolder::Free() const {
    if (!_capacity) {
        struct statvfs disk {};
        // If the disk cannot be asked, it counts as full, so optional writes hold back.
        if (fstatvfs(_descriptor, &disk) != 0) return 0;
        // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of
        // 4096 bytes are 4,096,000 bytes.
        return static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
    }
    std::int64_t used = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path, error)) {
        if (entry.is_regular_file(error)) used += static_cast<std::int64_t>(entry.file_size(error));
    }
    // Files may already exceed an injected capacity. Without the floor at zero, Fits would turn a
    // negative number into a huge unsigned one and let everything through.
    return std::max<std::int64_t>(0, *_capacity - used);
}

bool DataFolder::Fits(std::string_view& bytes) const {
    if (!_capacity) return true;
    const auto room = static_cast<std::size_t>(Free());
    if (bytes.size() <= room) return true;
    bytes = bytes.substr(0, room);
    return false;
}

bool DataFolder::Replace(const std::string& path, std::string_view bytes) const {
    // Fails before a draft exists, so the folder stays untouched.
    if (_fault == WriteFault::CANNOT_CREATE) return FailWith(EACCES);
    if (_fault == WriteFault::DISK_FULL) bytes = bytes.substr(0, bytes.size() / 2);
    // Measured while the old file still takes up its room, since the two exist side by side until
    // the rename. On an injected disk of 100 bytes that holds only a 60-byte save, a new one of 50
    // bytes finds room for 40 and fails.
    const bool fits = Fits(bytes);

    // The draft lies beside its target, because a rename is atomic only within one file system.
    const std::string draft = path + ".tmp";
    const int file = CreateNew(draft);
    if (file < 0) return false;
    // The bytes are flushed before the rename. The other way round, a power cut could leave the
    // new name on a file whose contents never reached the disk.
    bool replaced = WriteAndClose(file, bytes, _flushesToDisk);
    // Injected faults strike after the draft has really been written, so the cleanup below runs as
    // it does for real ones.
    if (_fault != WriteFault::NONE) replaced = FailWith(_fault == WriteFault::DISK_FULL ? ENOSPC : EIO);
    if (replaced && !fits) replaced = FailWith(ENOSPC);
    if (!replaced || rename(draft.c_str(), path.c_str()) != 0) {
        // Kept for the caller, as unlink may change errno, and Write decides by it whether to
        // delete expendable files.
        const int error = errno;
        unlink(draft.c_str());
        return FailWith(error);
    }
    if (_flushesToDisk) fsync(_descriptor);  // Makes the rename itself survive a power cut.
    return true;
}

}  // namespace henvale
