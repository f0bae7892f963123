/*
 * Checks that a game state survives being written to an encrypted file and read back, and what
 * happens when that file is old, damaged or cannot be written. A save goes to the main file and to
 * a last good copy beside it; loading tries the main file first, then the copy, and moves aside
 * what it cannot read. Most tests write through the serializer, then alter the bytes, the disk or
 * the clock of the simulated device before loading. Settings take a separate path through the
 * preferences.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "core/data/QuestData.h"
#include "core/records/AppSettings.h"
#include "core/save/ConfigManager.h"
#include "core/save/GameStateSerializer.h"
#include "core/save/SavedFields.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Cipher.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Preferences.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/services/Analytics.h"
#include "platform/services/EventJournal.h"
#include "support/Farm.h"

namespace henvale {
namespace {

using testing::IsEmpty;

// No game is started here, so what a load returns comes from the stored bytes and the defaults
// alone.
class SaveFile : public testing::Test {
protected:
    static constexpr const char* FILE_NAME = "farm.save";
    static constexpr const char* LAST_GOOD = "farm.save.good";

    // The state is taken by value, so the serializer works on a copy and temporaries can be passed
    // in.
    static WriteResult Save(GameState state) { return GameStateSerializer::SerializeGameState(state, FILE_NAME); }
    static std::unique_ptr<GameState> Load() { return GameStateSerializer::DeserializeGameState(FILE_NAME); }

    SimulatedDevice device;
};

/// Gives every flag and number a value that is not its default, and every number a different one.
Json Scrambled(const Json& value, std::string_view key, int& counter) {
    // Both are read back as enums, so they get a small fixed number in place of a count above 100.
    if (key == "currency" || key == "roomType") return 2;
    if (value.IsBool()) return !value.AsBool();
    if (value.IsInteger()) return ++counter;
    // Dividing in float keeps the number exactly representable in a float field, so it is
    // unchanged when read back.
    if (value.IsNumber()) return static_cast<float>(++counter) / 7;
    // An array starts empty because its items are pushed one by one, while an object is copied and
    // its members replaced under their keys. Strings and nulls come through unchanged.
    Json copy = value.IsArray() ? Json::Array() : value;
    for (const Json& item : value.Items()) copy.Push(Scrambled(item, key, counter));
    for (const Json::Member& member : value.Members())
        copy.Set(member.key, Scrambled(member.value, member.key, counter));
    return copy;
}

TEST_F(SaveFile, EveryFieldComesBackUnderItsOwnKey) {
    GameState state = Farm().WithHen(0).State();
    state.rooms[0].itemSlots[0].item()->type = nullptr;
    state.rooms[0].itemSlots[0].item()->AddMutation(1);
    // Each list or optional part needs content, since the fields inside an empty one would not be
    // written and so would not be compared.
    state.upgrades = {UpgradeItem()};
    state.limitedTimeOffers.resize(1);
    state.taskSaveData.emplace().tasks.resize(1);
    state.dailyQuestData.emplace().dailyQuests.emplace_back().tasks.resize(1);
    // Numbers run from 101 and do not repeat, so two fields that were swapped or shared a key
    // would show up in the comparison.
    int counter = 100;
    const std::string json = Scrambled(Json::Parse(ToSavedJson(state)).value(), "", counter).Dump();

    GameState read;
    ASSERT_TRUE(FromSavedJson(json, read));
    EXPECT_EQ(ToSavedJson(read), json);
    EXPECT_THAT(device.log.Warnings(), IsEmpty());
}

TEST_F(SaveFile, IsPlainCipherTextOfTheKeysInOrder) {
    ASSERT_TRUE(Save(Farm().WithMoney(12.3f).State()));
    // Deciphered with the key and IV directly, not through the loader, so the stored form itself
    // is checked.
    const auto text = Cipher::DecryptStringFromBytes(DataFolder::Read(FILE_NAME).value(),
                                                     BuildSettings::JSON_ENCRYPTION_KEY, BuildSettings::SAVE_IV);
    const Json saved = Json::Parse(text.value()).value();

    ASSERT_EQ(saved.Size(), 101U);
    // Positions count from 1. A key that is added, dropped or moved shifts the ones after it, so a
    // few landmarks are enough to catch a change of order.
    const std::pair<int, const char*> landmarks[] = {{1, "gameVersion"},
                                                     {14, "_spinwheelRefillStartTime"},
                                                     {33, "_userAppRatingLastPopupTime"},
                                                     {46, "questItems"},
                                                     {75, "abilityTutorialMassMutationComplete"},
                                                     {84, "_notificationGiftsSetTime"},
                                                     {92, "dailyQuestData"},
                                                     {101, "hasClickedEggCookerLevel2LeftMenuIcon"}};
    for (const auto& [position, key] : landmarks) EXPECT_EQ(saved.Members()[position - 1].key, key);
    EXPECT_EQ(saved["gameVersion"].AsString(), BuildSettings::VERSION);
    // The amount must be printed in its short float form; the same float widened to double would
    // read 12.300000190734863.
    EXPECT_EQ(saved["softMoneyAmount"].Dump(), R"({"amount":12.3,"currency":0})");
}

TEST_F(SaveFile, RowsAreFoundAgainButTutorialStepsAreNot) {
    const QuestData step;
    GameState state = Farm().WithHen(4, ChickType::BLUE).State();
    // This step belongs to no table, so the list comes back at its old length with a null in its
    // place, and without a warning.
    state.questItems = {&step};
    Save(state);

    const auto loaded = Load();
    EXPECT_EQ(loaded->rooms[0].itemSlots[4].item()->type->chickType, ChickType::BLUE);
    EXPECT_EQ(loaded->upgrades[2].type, state.upgrades[2].type);
    EXPECT_THAT(loaded->questItems, testing::ElementsAre(nullptr));
    EXPECT_THAT(device.log.Warnings(), IsEmpty());
}

TEST_F(SaveFile, LocalTimesKeepTheirInstantAndTapTimesTheirWallClock) {
    device.clock.SetUtcOffset(TimeSpan::FromHours(2));
    GameState state;
    state.lastPlayTime = state.userAppRatingLastPopupTime = DateTime::Now();
    Save(state);

    // Only the offset changes, not the instant. 11 o'clock at +2 is 9 UTC, which is 4 at -5: the
    // play time now shows 4, while the popup time still shows 11.
    device.clock.SetUtcOffset(TimeSpan::FromHours(-5));
    const auto loaded = Load();
    EXPECT_EQ(loaded->lastPlayTime, DateTime::UtcNow());
    EXPECT_EQ(loaded->lastPlayTime.Hour(), 4);
    EXPECT_EQ(loaded->userAppRatingLastPopupTime.Hour(), 11);
}

TEST_F(SaveFile, AnOlderFileGetsTheDefaults) {
    // An unknown key is ignored, missing fields keep their defaults, and an optional part that is
    // absent stays empty.
    DataFolder::Write(FILE_NAME, GameStateSerializer::Encrypt(R"({"reachedShop":true,"noLongerKnown":[1]})"));
    const auto loaded = Load();
    EXPECT_TRUE(loaded->reachedShop);
    EXPECT_TRUE(loaded->forceRecreateRoomsOnce);
    EXPECT_EQ(loaded->wheelSpinsLeft, 2);
    EXPECT_FALSE(loaded->missionData);
}

TEST_F(SaveFile, AFloatThatIsNotFiniteIsNeverStored) {
    // JSON has no way to write infinity or NaN, so they are stored as the largest float and as 0.
    Save(Farm().WithMoney(INFINITY).WithMoney(NAN, Currency::HARD).State());
    const auto loaded = Load();
    EXPECT_EQ(loaded->softMoneyAmount.amount, std::numeric_limits<float>::max());
    EXPECT_EQ(loaded->hardMoneyAmount.amount, 0);
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldSaveWhole) {
    ASSERT_TRUE(Save(Farm().WithMoney(1).State()));
    for (const WriteFault fault : {WriteFault::CANNOT_CREATE, WriteFault::DISK_FULL, WriteFault::CANNOT_RENAME}) {
        // Cleared for each fault, so that the counts below belong to this attempt alone.
        device.log.Clear();
        DataFolder::InjectFault(fault);
        EXPECT_FALSE(Save(Farm().WithMoney(2).State()));
        EXPECT_EQ(device.log.Count("saved GameState"), 0);
        EXPECT_FALSE(device.log.Errors().empty());
        // Relaunching first makes the load start afresh from what is on disk, which must still
        // hold 1 and not 2.
        device.Relaunch();
        EXPECT_EQ(Load()->softMoneyAmount.amount, 1);
    }
}

TEST_F(SaveFile, KeepsRoomForTheNextSaveAndItsCopyFromTheJournal) {
    constexpr std::int64_t KIB = 1024;
    const GameState farm = Farm().WithRooms(7).WithHens(9).State();
    // From the first save of a run, and from the load before it.
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves ? "a save" : "a load");
        device.Relaunch();
        DataFolder::InjectCapacity(256 * KIB);
        // The journal starts from nothing in both passes, while the save of the first pass stays
        // for the second one to load.
        DataFolder::Delete(EventJournal::FILE_NAME);
        if (saves) {
            ASSERT_TRUE(Save(farm));
        } else {
            ASSERT_NE(Load(), nullptr);
        }
        // About 500 KB of events is more than the whole disk holds, so the journal has to limit
        // itself.
        for (int i = 0; i < 500; ++i) EngineEvents::Get().CustomEvent(std::string(1000, 'x'));
        Device::Current().Update(0, true);
        // A lower bound as well, so that the space is not won by keeping hardly any events.
        EXPECT_GT(DataFolder::SizeOf(EventJournal::FILE_NAME), 64 * KIB);
        // Both are written whole beside the old ones before they take their places.
        EXPECT_GE(DataFolder::FreeBytes(), DataFolder::SizeOf(FILE_NAME) + DataFolder::SizeOf(LAST_GOOD));
    }
}

TEST_F(SaveFile, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
    const std::string whole = GameStateSerializer::Encrypt(Farm().ToJson());
    // An empty file, one cut short by 5 bytes, and one that deciphers to valid JSON that is not an
    // object.
    const std::pair<std::string, std::string> damaged[] = {{"", ".unreadable"},
                                                           {whole.substr(0, whole.size() - 5), ".unreadable-2"},
                                                           {GameStateSerializer::Encrypt("[1]"), ".unreadable-3"}};
    for (const auto& [bytes, suffix] : damaged) {
        DataFolder::Write(FILE_NAME, bytes);
        // The save at the end of the previous round left a good copy, which would otherwise be
        // loaded in place of the damaged file.
        DataFolder::Delete(LAST_GOOD);
        EXPECT_EQ(Load(), nullptr);
        Save({});
        // Read after a new save, to show that neither that save nor an earlier kept file took its
        // place.
        EXPECT_EQ(DataFolder::Read(FILE_NAME + suffix), bytes);
    }
}

/// Flips one bit of the byte at `at`, counted from the end when negative.
std::string Flipped(std::string bytes, std::ptrdiff_t at) {
    // std::ssize is signed, so a negative position can be added without wrapping: 100 bytes and -1
    // give index 99.
    bytes[static_cast<std::size_t>(at < 0 ? std::ssize(bytes) + at : at)] ^= 0x10;
    return bytes;
}

TEST_F(SaveFile, ADamagedFileGivesWayToItsLastGoodCopy) {
    ASSERT_TRUE(Save(Farm().WithMoney(1).State()));
    // The second save must refresh the copy too, since the rounds below expect 2 and not 1 from
    // it.
    ASSERT_TRUE(Save(Farm().WithMoney(2).State()));
    const std::string whole = DataFolder::Read(FILE_NAME).value();
    const auto middle = static_cast<std::ptrdiff_t>(whole.size() / 2);
    const std::string damaged[] = {Flipped(whole, 0),
                                   Flipped(whole, middle),
                                   Flipped(whole, -20),
                                   Flipped(whole, -1),
                                   whole.substr(0, 100),
                                   whole.substr(0, whole.size() - 16),
                                   ""};
    const std::string kept = std::string(FILE_NAME) + ".unreadable";
    for (const std::string& bytes : damaged) {
        DataFolder::Write(FILE_NAME, bytes);
        const LoadedGame loaded = GameStateSerializer::LoadGame(FILE_NAME);
        EXPECT_EQ(loaded.source, SaveSource::LAST_GOOD);
        // The guard turns a missing state into a failed comparison in place of a crash.
        EXPECT_EQ(loaded.state ? loaded.state->softMoneyAmount.amount : 0, 2);
        EXPECT_EQ(DataFolder::Read(kept), bytes);
        // Removed so that the next round can use the same name again, without a number added.
        DataFolder::Delete(kept);
    }
    // A save that is newer than its copy, as after a kill between the two, is read as it is.
    DataFolder::Write(FILE_NAME, GameStateSerializer::Encrypt(Farm().WithMoney(3).ToJson()));
    const LoadedGame newer = GameStateSerializer::LoadGame(FILE_NAME);
    EXPECT_EQ(newer.source, SaveSource::NEWEST);
    EXPECT_EQ(newer.state->softMoneyAmount.amount, 3);
}

TEST_F(SaveFile, WhenNeitherCanBeReadBothAreKeptAside) {
    ASSERT_TRUE(Save(Farm().WithMoney(2).State()));
    const std::string whole = DataFolder::Read(LAST_GOOD).value();
    // The last byte is the digest's: the copy would decipher, but it is no longer what was read back.
    for (const std::ptrdiff_t at : {100, -1}) {
        DataFolder::Write(FILE_NAME, "damaged");
        DataFolder::Write(LAST_GOOD, Flipped(whole, at));
        const LoadedGame loaded = GameStateSerializer::LoadGame(FILE_NAME);
        EXPECT_EQ(loaded.source, SaveSource::LOST);
        EXPECT_EQ(loaded.state, nullptr);
        EXPECT_FALSE(DataFolder::Exists(FILE_NAME) || DataFolder::Exists(LAST_GOOD));
        // The first round's kept copy is still there, so the second round's gets the suffix -2.
        EXPECT_EQ(DataFolder::Read(std::string(LAST_GOOD) + ".unreadable" + (at < 0 ? "-2" : "")), Flipped(whole, at));
    }
    // With both files moved away this looks like a first start, which is reported apart from a
    // loss.
    EXPECT_EQ(GameStateSerializer::LoadGame(FILE_NAME).source, SaveSource::NONE);
}

TEST_F(SaveFile, SettingsOutliveTheRunAndFallBackToTheDefaults) {
    ConfigManager::SaveAppSettings({.isMusicOn = false, .targetFrameRate = 30});
    device.Relaunch();
    EXPECT_EQ(ToSavedJson(ConfigManager::LoadAppSettings()),
              R"({"isMusicOn":false,"isSoundsOn":true,"targetFrameRate":30})");

    // The text breaks off inside a value, so the settings are the defaults, with music on.
    Preferences::SetString("AppSettings", "{\"isMusicOn\":fal");
    EXPECT_TRUE(ConfigManager::LoadAppSettings().isMusicOn);
}

}  // namespace

}  // namespace henvale
