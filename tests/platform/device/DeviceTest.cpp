/*
 * Exercises the services that stand between the game and the machine: files, preferences, logging,
 * random numbers, encryption and links. The tests with a SimulatedDevice work in its data folder
 * and read its log, and faults are injected or built from real links, pipes and folders. A
 * recurring rule is that a failure must leave earlier data whole and be reported once. Relaunch
 * stands for the next run of the program, which has to find on disk what the last one left.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "platform/device/AssetFolder.h"
#include "platform/device/Cipher.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Links.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/device/StartupError.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, AFailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    const struct {
        const char* cause;
        // Run only after the first write, which has to succeed without the fault.
        void (*make)();
        WriteFailure failure;
    } cases[] = {
        {"nothing can be created", [] { DataFolder::InjectFault(WriteFault::CANNOT_CREATE); },
         WriteFailure::NOT_WRITABLE},
        {"half is written", [] { DataFolder::InjectFault(WriteFault::DISK_FULL); }, WriteFailure::DISK_FULL},
        {"no rename", [] { DataFolder::InjectFault(WriteFault::CANNOT_RENAME); }, WriteFailure::NOT_WRITABLE},
        {"a disk that is full", [] { DataFolder::InjectCapacity(8); }, WriteFailure::DISK_FULL},
    };
    for (const auto& [cause, make, failure] : cases) {
        SCOPED_TRACE(cause);
        // A device for each case, so that the fault of the last one does not spoil the first write
        // of the next.
        SimulatedDevice device;
        ASSERT_TRUE(DataFolder::Write("save", "old"));
        make();

        // With a capacity of 8 the 3 bytes of the old text fit, but the 11 of the new one do not.
        EXPECT_EQ(DataFolder::Write("save", "the new one").failure, failure);
        EXPECT_EQ(DataFolder::Read("save"), "old");
        EXPECT_THAT(device.log.Errors(), ElementsAre(HasSubstr("cannot write")));
        // One entry, the save itself: a failed write must take its unfinished draft away.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.DataPath()), {}), 1);
    }
    // What the system says is read the same way.
    SimulatedDevice device;
    ASSERT_TRUE(DataFolder::Write("file", ""));
    // A file stands where the path needs a folder, so this failure comes from the system and not
    // from an injected fault.
    EXPECT_EQ(DataFolder::Write("file/save", "new").failure, WriteFailure::NOT_WRITABLE);
}

TEST(DataFolder, NothingAtTheDraftsNameStopsAWrite) {
    const auto fileAt = [](const std::string& path, const char* bytes) { std::ofstream(path) << bytes; };
    const struct {
        const char* kind;
        std::function<void(const std::string&)> put;
        /// What must be left beside the save, with what it holds; nothing for a file that may go.
        const char* kept;
        // Null together with the name above it, in which case nothing is looked up.
        const char* holding;
    } cases[] = {
        {"a file left by a run that died", [&](const std::string& draft) { fileAt(draft, "left"); }, nullptr, nullptr},
        // Moved aside whole, never deleted with what it holds.
        {"a folder",
         [&](const std::string& draft) {
             std::filesystem::create_directory(draft);
             fileAt(draft + "/keep", "kept");
         },
         "save.tmp.in-the-way/keep", "kept"},
        // The link goes; what it points to is never touched.
        {"a link",
         [&](const std::string& draft) {
             fileAt(draft + "-target", "not ours");
             std::filesystem::create_symlink(draft + "-target", draft);
         },
         "save.tmp-target", "not ours"},
    };
    for (const auto& [kind, put, kept, holding] : cases) {
        SCOPED_TRACE(kind);
        SimulatedDevice device;
        // Put in place before the write, under the name that Write uses for its draft.
        put(DataFolder::PathOf("save.tmp"));
        EXPECT_TRUE(DataFolder::Write("save", "new"));
        EXPECT_EQ(DataFolder::Read("save"), "new");
        // The draft's name has to be free again whatever stood there, or the next write would meet
        // it too.
        EXPECT_FALSE(DataFolder::Exists("save.tmp"));
        if (kept) {
            EXPECT_EQ(DataFolder::Read(kept), holding);
        }
        EXPECT_THAT(device.log.Errors(), testing::IsEmpty());
    }
}

TEST(DataFolder, MovingAsideNeverOverwrites) {
    SimulatedDevice device;
    DataFolder::Write("save", "first");
    // MoveAside returns the new name. Both copies come from the same file name, so the second has
    // to get a different one.
    const std::string first = DataFolder::MoveAside("save").value();
    DataFolder::Write("save", "second");
    const std::string second = DataFolder::MoveAside("save").value();

    EXPECT_EQ(DataFolder::Read(first), "first");
    EXPECT_EQ(DataFolder::Read(second), "second");
    // Moving leaves nothing behind under the old name.
    EXPECT_FALSE(DataFolder::Read("save"));
    EXPECT_TRUE(device.log.Lines().empty());
}

TEST(DataFolder, ReadsOnlyARegularFileOfAtMostItsLimit) {
    namespace fs = std::filesystem;
    const auto sized = [](std::size_t size) {
        // Returns the function for the table, with the size captured by value because it is called
        // after this one has ended.
        return [size](const std::string& path) {
            ASSERT_TRUE(DataFolder::Write("file", ""));
            fs::resize_file(path, size);  // Sparse, so it costs no room on the disk.
        };
    };
    const struct {
        const char* kind;
        std::function<void(const std::string&)> make;
        // Empty where the read must be refused. The first case gives 4, the length of the text
        // that the link leads to, since reading follows links.
        std::optional<std::size_t> readSize;
    } cases[] = {
        {"a link to a file", [](const std::string& path) { fs::create_symlink(DataFolder::PathOf("other"), path); }, 4},
        {"a file at the limit", sized(DataFolder::MAX_READ_BYTES), DataFolder::MAX_READ_BYTES},
        {"a file over the limit", sized(DataFolder::MAX_READ_BYTES + 1), std::nullopt},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, std::nullopt},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, std::nullopt},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, std::nullopt},
    };
    for (const auto& [kind, make, readSize] : cases) {
        SCOPED_TRACE(kind);
        SimulatedDevice device;
        // Written first, as one of the cases links to it.
        DataFolder::Write("other", "kept");
        // A link to an endless device, or a pipe that nobody writes to, would keep a plain read
        // busy or waiting for good. Getting past the next line is part of the test.
        make(DataFolder::PathOf("file"));
        const std::optional<std::string> bytes = DataFolder::Read("file");
        EXPECT_EQ(bytes ? std::optional(bytes->size()) : std::nullopt, readSize);
        // Each refusal is logged once, and a read that works logs nothing.
        EXPECT_EQ(device.log.Errors().size(), readSize ? 0u : 1u);
    }
}

TEST(DataFolder, AppendsOnlyToARegularFileAndNeverWaits) {
    namespace fs = std::filesystem;
    const struct {
        const char* kind;
        std::function<void(const std::string&)> make;
        bool appends;
    } cases[] = {
        // Never through a link, which may lead out of the folder.
        {"a link to a file", [](const std::string& path) { fs::create_symlink(DataFolder::PathOf("other"), path); },
         false},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, false},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, false},
    };
    for (const auto& [kind, make, appends] : cases) {
        SCOPED_TRACE(kind);
        SimulatedDevice device;
        DataFolder::Write("other", "kept");
        make(DataFolder::PathOf("file"));
        EXPECT_EQ(DataFolder::Append("file", "more"), appends);
        // Shows that nothing went through the link: the file it points to still holds its old
        // text.
        EXPECT_EQ(DataFolder::Read("other"), appends ? "keptmore" : "kept");
        EXPECT_EQ(device.log.Errors().size(), appends ? 0u : 1u);
    }
    // A pipe that someone reads is refused too, and is given nothing.
    SimulatedDevice device;
    // Needs its own check, because opening a pipe for writing without waiting fails by itself when
    // there is no reader, but works when there is one.
    const std::string pipe = DataFolder::PathOf("file");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Without O_NONBLOCK this would wait for a writer.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(DataFolder::Append("file", "more"));
    char byte = 0;
    // Zero means that no writer is there, and a negative result that no data is; one byte would
    // mean that something was written.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
}

TEST(DataFolder, RefusesASecondCopyAndAnUnwritablePlace) {
    SimulatedDevice device;
    // Returns a function, so that the folder is opened inside the matcher that catches the error.
    // The folder is a local in it and is given up again as soon as the call ends.
    const auto open = [](const std::string& path) { return [path] { DataFolder folder(path, false); }; };
    // The running device already holds its folder, so a second one on the same path is refused.
    EXPECT_THAT(open(device.DataPath()), ThrowsMessage<StartupError>(HasSubstr("another copy")));
    // The player is told which folder, and why: the same words on the terminal and in the box on the desktop.
    ASSERT_TRUE(DataFolder::Write("a-file", ""));
    const std::string file = DataFolder::PathOf("a-file");
    const std::string readOnly = device.DataPath() + "/read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // In both paths a file stands where a folder is needed, at the end of the first and in the
    // middle of the second.
    std::vector<std::pair<std::string, const char*>> unusable = {{file, "Not a directory"},
                                                                 {"/dev/null/data", "Not a directory"}};
    // Nothing is closed to the superuser.
    if (geteuid() != 0) unusable.emplace_back(readOnly, "Permission denied");
    for (const auto& [path, why] : unusable) {
        EXPECT_THAT(open(path), ThrowsMessage<StartupError>(
                                    testing::StrEq(fmt::format("cannot write to the data folder {}: {}", path, why))));
    }
    // Gives the folder up, after which the same path can be opened.
    device.Stop();
    EXPECT_NO_THROW(open(device.DataPath())());
    // Nothing left at the name of the launch's own probe stops the next launch.
    const std::string probe = device.DataPath() + "/.writable";
    // A plain open of this pipe for writing would wait for a reader, so the launch must not simply
    // write to what it finds here.
    ASSERT_EQ(mkfifo(probe.c_str(), 0600), 0);
    EXPECT_NO_THROW(open(device.DataPath())());
    // Creating the link throws if the name is taken, so this also shows that the launch has
    // removed the pipe.
    std::filesystem::create_symlink("/dev/null", probe);
    EXPECT_NO_THROW(open(device.DataPath())());
}

TEST(AssetFolder, NamesTheAssetThatItCannotRead) {
    // One name that does not exist and one file that does but is no JSON; the error has to name
    // either.
    for (const std::string& name : {std::string("data/none.json"), AssetFolder::List("audio", ".ogg").at(0)}) {
        EXPECT_THAT([&] { AssetFolder::ReadJson(name); }, ThrowsMessage<StartupError>(HasSubstr(name)));
    }
}

TEST(Preferences, OutlastARunAFailedWriteAndDamage) {
    SimulatedDevice device;
    DataFolder::InjectFault(WriteFault::DISK_FULL);
    EXPECT_FALSE(Preferences::SetString("music", "off"));
    DataFolder::InjectFault(WriteFault::NONE);
    // The same value as in the failed attempt. It must be written now, and not skipped as if it
    // were already stored.
    EXPECT_TRUE(Preferences::SetString("music", "off"));
    // Drops what is held in memory, so the next line can only be answered from the disk.
    device.Relaunch();
    EXPECT_EQ(Preferences::GetString("music"), "off");

    // JSON cut off in the middle, as after damage to the file.
    DataFolder::Write("preferences.json", "{\"mus");
    device.Relaunch();
    // The fallback is used, since nothing can be read. The damaged text is set aside under another
    // name instead of being lost, and one warning tells of it.
    EXPECT_EQ(Preferences::GetString("music", "on"), "on");
    EXPECT_EQ(device.log.Warnings().size(), 1u);
    EXPECT_EQ(DataFolder::Read("preferences.json.unreadable"), "{\"mus");
}

TEST(LogOnce, SpeaksOnceInEachRun) {
    SimulatedDevice device;
    LogOnce once;
    once.Error("run {}", 1);
    // Swallowed although the words differ: the limit belongs to the object, not to the message.
    once.Error("again");
    // The object lives on through the relaunch but may speak again, as the run is a new one.
    device.Relaunch();
    once.Error("run {}", 2);
    EXPECT_THAT(device.log.Errors(), ElementsAre("run 1", "run 2"));
}

TEST(Random, IntegerRangesLeaveOutTheirUpperEnd) {
    RandomStream stream(7);
    std::set<int> drawn;
    // Enough draws to meet all four values, and with a fixed seed the outcome is the same each
    // time.
    for (int i = 0; i < 200; ++i) drawn.insert(stream.Range(-1, 3));
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower end, and so does one whose ends are the wrong way round.
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, 2), 5);
    // The width of this range does not fit in an int, so the calculation has to be done in a wider
    // type.
    EXPECT_LT(stream.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, DecorationLeavesTheRulesAlone) {
    Random::Seed(3);
    const float undisturbed = Random::Value();
    // The same seed gives the same first value again, unless the call to Decor in between has used
    // it up.
    Random::Seed(3);
    // Decoration draws from a stream of its own, so effects can be added without changing what the
    // rules draw.
    EXPECT_NE(Decor::Value(), undisturbed);
    EXPECT_EQ(Random::Value(), undisturbed);
}

TEST(Cipher, MatchesThePublishedVectorAndNoticesDamage) {
    // NIST SP 800-38A, F.2.5.
    const std::string key =
        "\x60\x3d\xeb\x10\x15\xca\x71\xbe\x2b\x73\xae\xf0\x85\x7d\x77\x81"
        "\x1f\x35\x2c\x07\x3b\x61\x08\xd7\x2d\x98\x10\xa3\x09\x14\xdf\xf4";
    // The length is given because the first byte is zero, at which a plain C string would end.
    const std::string iv("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16);
    const std::string plain = "\x6b\xc1\xbe\xe2\x2e\x40\x9f\x96\xe9\x3d\x7e\x11\x73\x93\x17\x2a";

    const std::string enciphered = Cipher::EncryptStringToBytes(plain, key, iv).value();
    // Only the first block is compared, as the result goes on after it with padding.
    EXPECT_EQ(enciphered.substr(0, 16), "\xf5\x8c\x4c\x04\xd6\xe5\xf1\xba\x77\x9e\xab\xfb\x5f\x7b\xfb\xd6");
    EXPECT_EQ(Cipher::DecryptStringFromBytes(enciphered, key, iv), plain);
    // Nothing at all, one whole block without the end of the message, and a block cut short. Each
    // must be refused rather than decrypted in part.
    for (const std::size_t length : {0, 16, 31})
        EXPECT_FALSE(Cipher::DecryptStringFromBytes(enciphered.substr(0, length), key, iv));
    // A key of the wrong length yields no result, instead of being filled up or cut.
    EXPECT_FALSE(Cipher::EncryptStringToBytes(plain, "short", iv));
}

TEST(Links, OpensOnlyWebAndMailAddresses) {
    SimulatedDevice device;
    // The accented letter becomes its two UTF-8 bytes, C3 and A9. The signs that would end or
    // split the query are escaped as well, while the digit stays as it is.
    EXPECT_TRUE(Links::Open("https://example.org/?text=" + Links::Escape("é #1&\n")));
    // A local file, a text that a command could take for an option, and nothing. The host must not
    // receive any of them, so its list holds one address.
    for (const char* url : {"file:///etc/passwd", "--help", ""}) EXPECT_FALSE(Links::Open(url));
    EXPECT_THAT(device.host.openedUrls, ElementsAre("https://example.org/?text=%C3%A9%20%231%26%0A"));
}

}  // namespace
}  // namespace henvale
