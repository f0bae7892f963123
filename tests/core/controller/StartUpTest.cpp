/*
 * Drives whole launches of the game against damaged, strange or half-moved files in the data
 * folder, and against start-up steps that throw. A Driver starts on the shared farm, the files are
 * spoilt either in its prepare hook or just before a Kill, and the launch that follows has to end
 * in a working game. The amounts of money tell the outcomes apart: 500 is the prepared farm, 25 a
 * new game, 70 a save made during the test and 300 an outdated copy. What could not be used is
 * looked for beside the original, under the same name with ".unreadable" added.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/save/GameStateSerializer.h"
#include "core/save/SavedFields.h"
#include "drive/Driver.h"
#include "platform/device/Cipher.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Json.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "platform/services/Notifications.h"
#include "support/Farm.h"
#include "support/Kills.h"
#include "support/Pupil.h"
#include "support/Settling.h"

namespace henvale {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The 500 must stay different from a new game's 25 and from the 70 that ExpectASaveThatLoads
// writes, since the tests recognise a farm by its money alone.
const Farm FARM = Farm().WithHen(0).WithMoney(500);

/// The farm plays: its hen answers a tap.
void ExpectAHenThatAnswers(Driver& game) {
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
    // Read before the tap and compared as a difference, so the check holds whatever number of taps
    // the farm already has.
    const int taps = game.State().statistics.lifetimeTaps;
    game.Tap("Nest0");
    EXPECT_EQ(game.State().statistics.lifetimeTaps, taps + 1);
}

/// Plays frames until the game scene has started, for a driver that does not pass the loader by itself.
void PassTheLoader(Driver& game) {
    // The controller comes into being with the game scene, so its instance is the sign that the
    // loader is behind us. The frames after it let the scene run before a test looks at it.
    game.WaitUntil([] { return GameController::InstanceOrNull() != nullptr; }, 30, "the game scene");
    game.Frames();
}

/// The game saves, and the next launch loads that save.
void ExpectASaveThatLoads(Driver& game, bool passesLoader = true) {
    game.State().startTutorialComplete = true;
    // Neither the prepared farm's 500 nor a new game's 25, so reading 70 after the kill can only
    // mean that this very state was written and loaded.
    game.State().softMoneyAmount.amount = 70;
    // Long enough for the game to save by itself. Kill saves nothing on the way out, so without
    // this wait the 70 would be lost.
    game.Wait(16s);
    game.Kill();
    // Needed when the Driver was built with passLoader off: the relaunch then stops at the loader
    // too, and there would be no farm to read the money from.
    if (!passesLoader) PassTheLoader(game);
    EXPECT_EQ(game.Money(), 70);
}

// Crosses four kinds of unusable file with four file names, sixteen launches in all. Each one must
// move the strange thing aside, carry on with what that file's loss allows, and then write and
// read an ordinary file under the old name.
TEST(StartUp, SomethingOtherThanAFileIsSetAsideAndItsPlaceWorksAgain) {
    const struct {
        const char* kind;
        void (*make)(const std::string& path);
        fs::file_type type;
    } kinds[] = {
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         fs::file_type::symlink},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); },
         fs::file_type::directory},
        {"a file over the limit",
         [](const std::string& path) {
             // Creates the empty file that resize_file needs. Growing it to one byte over
             // MAX_READ_BYTES then tests the limit without writing any contents.
             std::ofstream{path};
             fs::resize_file(path, DataFolder::MAX_READ_BYTES + 1);
         },
         fs::file_type::regular},
    };
    const struct {
        const char* name;
        /// Plays the launch that has met the strange file, and shows that the file can be written and read again.
        void (*check)(Driver& game);
    } files[] = {
        {GameController::SAVE_FILE_NAME,
         [](Driver& game) {
             // With the save out of reach the game starts anew, with 25 instead of the farm's 500.
             EXPECT_EQ(game.Money(), 25);
             ExpectASaveThatLoads(game);
         }},
        // The save itself reads, and the next one keeps its copy again, which alone brings back a damaged save.
        {"henvale.pipwick.good",
         [](Driver& game) {
             EXPECT_EQ(game.Money(), 500);
             ExpectASaveThatLoads(game);
             // The hook runs between the kill and the next launch. With the save spoilt, the 70
             // can only come from the last good copy, which proves that the copy is being written
             // again.
             game.Kill(0, [] { DataFolder::Write(GameController::SAVE_FILE_NAME, "damaged"); });
             EXPECT_EQ(game.Money(), 70);
         }},
        {"preferences.json",
         [](Driver& game) {
             ExpectAHenThatAnswers(game);
             // A value other than the default, so that finding it after the restart shows that the
             // preferences were written and read.
             game.Controller().appSettings.targetFrameRate = AppSettings::LOWER_FRAME_RATE;
             game.Restart();
             EXPECT_EQ(Application::TargetFrameRate(), AppSettings::LOWER_FRAME_RATE);
         }},
        {"notifications.json",
         [](Driver& game) {
             ExpectAHenThatAnswers(game);
             Notifications::Get().Schedule({.id = 1, .title = "Come back"}, TimeSpan::FromHours(1));
             game.Kill();
             EXPECT_TRUE(Notifications::Get().Find(1));
         }},
    };
    for (const auto& [name, check] : files) {
        for (const auto& [kind, make, type] : kinds) {
            SCOPED_TRACE(fmt::format("{} in place of {}", kind, name));
            Driver game{FARM};
            const std::string path = DataFolder::PathOf(name);
            // The first launch may have left a real file here, and neither a link nor a pipe can
            // be made where something already exists.
            fs::remove_all(path);
            make(path);
            game.Kill();  // Dies without a save, so that the next launch meets it.
            // Asks about the entry itself without following links. For the link to /dev/zero,
            // fs::status would report the device and not the link that was moved.
            EXPECT_EQ(fs::symlink_status(path + ".unreadable").type(), type);
            check(game);
            EXPECT_TRUE(fs::is_regular_file(path));
            // A second name would mean that a later launch, within check, had to set this file
            // aside once more.
            EXPECT_FALSE(fs::exists(path + ".unreadable-2"));
        }
    }
}

// Covers both layers of the preferences: the first text breaks off before the outer JSON is
// closed, while the second is sound outside but holds 3O, with a letter, where the inner text
// needs a number.
TEST(StartUp, DamagedSettingsAreKeptAsideAndTheDefaultsWrittenInTheirPlace) {
    const std::string damaged[] = {
        R"({"AppSettings": "{\"isMusicOn\":false,\"targetFrameRate\":30)",
        // The file reads, but the settings text inside it does not.
        R"({"AppSettings": "{\"isMusicOn\":false,\"targetFrameRate\":3O}"})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // The prepare hook puts the text in place before the first launch, so the constructor
        // already returns a game that has met it.
        Driver game{FARM, {.prepare = [&] { DataFolder::Write("preferences.json", text); }}};
        EXPECT_EQ(DataFolder::Read("preferences.json.unreadable"), text);
        EXPECT_EQ(Application::TargetFrameRate(), AppSettings::DEFAULT_FRAME_RATE);

        game.Wait(16s);
        // A file that is missing or does not parse becomes an empty Json, so the comparison below
        // fails as an ordinary expectation instead of reading an empty optional.
        const Json written = Json::Parse(DataFolder::Read("preferences.json").value_or("")).value_or(Json());
        EXPECT_EQ(written["AppSettings"].AsString(), ToSavedJson(AppSettings{}));

        // Changing one setting and restarting shows that the replacement file takes changes. As it
        // reads well, no second file is set aside.
        game.Controller().appSettings.isMusicOn = false;
        game.Restart();
        EXPECT_FALSE(game.Controller().appSettings.isMusicOn);
        EXPECT_FALSE(DataFolder::Exists("preferences.json.unreadable-2"));
    }
}

// Makes one start-up step throw per case. Four of them leave the farm usable with its 500. Only a
// failure in ObtainGameState costs the farm, and then a new game with 25 starts while the old
// files are kept.
TEST(StartUp, AStepThatThrowsStillEndsInAGameThatPlaysAndSaves) {
    const struct {
        const char* step;
        bool keepsTheFarm;
    } cases[] = {
        {"LoadAppSettings", true},    {"ValidatePackIAPOffers", true}, {"ReturnToGameChecks", true},
        {"GameStateSaveTimer", true}, {"ObtainGameState", false},
    };
    for (const auto& [step, keepsTheFarm] : cases) {
        SCOPED_TRACE(step);
        const std::string save = GameController::SAVE_FILE_NAME;
        const std::string copy = GameStateSerializer::LastGoodName(save);
        // Declared outside the hook, which fills them by reference, because the checks further
        // down compare the set-aside files with these exact bytes.
        std::string saved, copied;
        Driver game{FARM, {.passLoader = false, .prepare = [&] {
                               saved = DataFolder::Read(save).value_or("");
                               copied = saved + Cipher::Digest(saved);  // As the game keeps its last good copy.
                               DataFolder::Write(copy, copied);
                           }}};
        // Set while the Driver still waits at the loader, before the game scene starts. With the
        // loader passed by the constructor, the steps would already have run.
        GameController::startUpFault = step;
        PassTheLoader(game);
        EXPECT_THAT(game.Errors(), Contains(HasSubstr(fmt::format("Exception in the start-up step {} of", step))));
        EXPECT_EQ(game.Money(), keepsTheFarm ? 500 : 25);
        if (keepsTheFarm) {
            ExpectAHenThatAnswers(game);
        } else {
            // The save may be sound, so the new game's saves take neither its place nor its copy's.
            EXPECT_TRUE(DataFolder::Read(save + ".unreadable") == saved) << "the old save is kept";
            EXPECT_TRUE(DataFolder::Read(copy + ".unreadable") == copied) << "its last good copy is kept";
            // Told once the new farm's first lesson is over.
            Pupil::FinishLine(game);
            CloseEveryDialog(game);
            EXPECT_TRUE(game.Sees(GameController::LOST_NOTICE));
        }
        ExpectASaveThatLoads(game, /*passesLoader=*/false);
    }
}

// Replays a kill before each change that start-up makes to the data folder while it sets the save
// and its copy aside. If the save were moved first and the game died there, an older copy left in
// place could be taken for the farm, so no moment may lead to 300.
TEST(StartUp, AKillWhileTheSaveIsSetAsideNeverBringsBackAnOlderFarm) {
    const std::string save = GameController::SAVE_FILE_NAME;
    const std::string copy = GameStateSerializer::LastGoodName(save);
    Driver game{FARM, {.passLoader = false, .prepare = [&] {
                           // Older than the save, as after a kill between the two writes.
                           const std::string older = GameStateSerializer::Encrypt(Farm(FARM).WithMoney(300).ToJson());
                           DataFolder::Write(copy, older + Cipher::Digest(older));
                       }}};
    GameController::startUpFault = "ObtainGameState";
    // Starts recording after the Driver is built, so the changes counted are those made from the
    // loader onwards, not the preparation of the farm.
    KillMoments moments(game.device.DataPath());
    PassTheLoader(game);
    moments.Stop();
    // Both files must really have been moved, otherwise the moments below would not cover what
    // this test is about.
    ASSERT_TRUE(DataFolder::Exists(save + ".unreadable") && DataFolder::Exists(copy + ".unreadable"));
    for (int moment = 0; moment < moments.Count(); ++moment) {
        SCOPED_TRACE(fmt::format("killed before change {} of {}", moment + 1, moments.Count()));
        // Puts the folder back to its state just before this change, between the kill and the
        // launch. Moment 0 is the folder before the first change.
        game.Kill(0, [&] { moments.Restore(moment); });
        PassTheLoader(game);
        // Both the saved farm and a new game are acceptable here, depending on the moment. Only
        // the older farm is ruled out.
        EXPECT_NE(game.Money(), 300);
        EXPECT_FALSE(game.Sees(GameController::RESTORED_NOTICE));
    }
}

}  // namespace
}  // namespace henvale
