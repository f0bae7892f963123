#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace henvale {

/// A way for writes to go wrong, for tests.
enum class WriteFault {
    NONE,
    CANNOT_CREATE,  ///< Nothing can be written.
    DISK_FULL,      ///< Half of the bytes are written.
    CANNOT_RENAME,  ///< All is written, but never takes the old file's place.
};

/// Why a write failed.
enum class WriteFailure {
    NONE,
    DISK_FULL,     ///< There was no room for it.
    NOT_WRITABLE,  ///< The folder would not take it, for any other reason: no permission, a read-only disk, ...
};

/// What came of a write: true if it worked.
struct WriteResult {
    WriteFailure failure = WriteFailure::NONE;

    explicit operator bool() const { return failure == WriteFailure::NONE; }
};

/// The folder of the app's persistent data. Names are plain file names. Failures are logged and reported, never
/// thrown. The static calls work on the running Device's folder.
class DataFolder {
public:
    /// Longer files are not read. That is far above any real one: the save of a long game is some 33 kB.
    static constexpr std::size_t MAX_READ_BYTES = std::size_t{64} << 20;

    static std::string PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    /// In bytes; zero for a missing file.
    static std::int64_t SizeOf(std::string_view name);
    /// Nothing if the file is missing (which is not logged) or unreadable. Only a regular file of at most
    /// MAX_READ_BYTES is read; a folder, a pipe, a device or a longer file in its place counts as unreadable.
    static std::optional<std::string> Read(std::string_view name);
    /// Replaces the file atomically: whatever happens, it holds either all of the old bytes or all of the new. The new
    /// bytes go to "<name>.tmp" first; anything else found there is deleted, or moved aside if it is a folder. When the
    /// disk is full, the expendable files are deleted one by one until the write succeeds.
    static WriteResult Write(std::string_view name, std::string_view bytes);
    /// Adds to the end of a regular file, with no such promise. Never through a link, symbolic or hard.
    static bool Append(std::string_view name, std::string_view bytes);
    /// Replaces `to`, if it exists.
    static bool Rename(std::string_view from, std::string_view to);
    /// True if the file is gone, also when there was none.
    static bool Delete(std::string_view name);
    /// Keeps a file as "<name>.<suffix>", or "<name>.<suffix>-2" and so on if that is taken. Returns the new name.
    static std::optional<std::string> MoveAside(std::string_view name, std::string_view suffix = "unreadable");

    /// What may still be written to the folder's disk, in bytes.
    static std::int64_t FreeBytes();
    /// Asks the writers of files that can be spared to leave this much room on the disk, for the files that cannot.
    static void KeepFree(std::int64_t bytes);
    /// Whether `bytes` more can be written and still leave the room that is kept. Never from the time that a Write
    /// fails for want of room until one works again.
    static bool CanSpare(std::int64_t bytes);
    /// Lets a Write that runs out of room delete this file, and then try again. The first marked goes first.
    static void MarkExpendable(std::string_view name);

    /// Makes every later Write of this run fail in the given way.
    static void InjectFault(WriteFault fault);
    /// Makes the folder a disk of this many bytes, which its files fill, for the rest of the run; nothing for the real
    /// disk.
    static void InjectCapacity(std::optional<std::int64_t> bytes);
    /// Runs `hook` before each change to the folder's files for the rest of the run: the moments at which a kill
    /// leaves the folder as it is.
    static void InjectBeforeChange(std::function<void()> hook);

    /// Creates the folder if need be and locks it. An empty path means the user's own folder for this app.
    /// Throws StartupError if it cannot be written, or if another copy of the app holds it.
    DataFolder(std::string path, bool flushesToDisk);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    bool Replace(const std::string& path, std::string_view bytes) const;
    /// Cuts `bytes` to what fits on an injected disk; false if that is not all of them.
    bool Fits(std::string_view& bytes) const;
    std::int64_t Free() const;
    void BeforeChange() const;

    std::string _path;
    bool _flushesToDisk;
    int _descriptor = -1;  ///< The open folder, which carries the lock.
    WriteFault _fault = WriteFault::NONE;
    std::optional<std::int64_t> _capacity;
    std::int64_t _keptFree = 0;
    bool _shortOfRoom = false;
    std::vector<std::string> _expendable;
    std::function<void()> _beforeChange;
};

}  // namespace henvale
