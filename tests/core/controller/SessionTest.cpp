/*
 * Follows whole sessions of a simulated game: launch, autosave, quitting, dying and coming back to
 * damaged or unwritable saves. Driver advances the time and relaunches the game, while the tests
 * change files in the data folder or make writing fail. Many steps rest on the autosave coming
 * every fifteen seconds, so a wait of sixteen seconds means that a save has been tried. The last
 * tests turn to start-up repairs, play time, the tab cooldown and the rooms.
 */
#include <gmock/gmock.h>

#include "core/data/ItemDatabase.h"
#include "core/records/AbilityReward.h"
#include "core/save/ConfigManager.h"
#include "drive/Driver.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/Application.h"
#include "platform/scene/Engine.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "support/Farm.h"
#include "support/Pupil.h"
#include "support/Settling.h"
#include "ui/widgets/Notice.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Session, TheFirstLaunchStartsANewGameAndSavesItAfterFifteenSeconds) {
    Driver game;
    EXPECT_EQ(game.Money(), 25);
    EXPECT_TRUE(*GameController::firstPlaySession);
    EXPECT_EQ(game.State().upgrades.size(), ItemDatabase::Get().upgradeTypes.size());
    EXPECT_EQ(game.State().rooms.size(), 7U);
    EXPECT_EQ(game.Controller().HowManyRoomsAreUnlocked(), 1);

    // Fourteen and sixteen seconds bracket the first autosave.
    game.Wait(14s);
    EXPECT_FALSE(DataFolder::Exists(GameController::SAVE_FILE_NAME));
    game.Wait(2s);
    EXPECT_TRUE(DataFolder::Exists(GameController::SAVE_FILE_NAME));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// The hen and the 500 coins are dropped, because the saved tutorial flag says that the first
// lesson never ended.
TEST(Session, AGameLeftInItsFirstTutorialStartsOver) {
    const Driver game{Farm().WithHen(0).WithMoney(500).With([](GameState& s) { s.startTutorialComplete = false; })};
    EXPECT_EQ(game.Money(), 25);
    EXPECT_TRUE(game.Slot(0).isEmpty);
}

TEST(Session, AnUnreadableSaveIsKeptBesideTheNewGame) {
    Driver game({.prepare = [] { DataFolder::Write(GameController::SAVE_FILE_NAME, "not a save"); }});
    EXPECT_EQ(game.Money(), 25);
    // The restart shows that the kept copy also outlives the saves of the new game.
    game.Restart();
    EXPECT_EQ(DataFolder::Read("henvale.pipwick.unreadable"), "not a save");
}

TEST(Session, QuittingSellsThePileAndKeepsTheFarm) {
    Driver game{Farm().WithRooms(2).WithHen(3, ChickType::BLUE, 1).WithNestLevel(3, 30, 1)};
    game.Wait(12s);
    // The eggs of these twelve seconds are still in the pile, so money after the restart can only
    // come from selling it or from the hen laying on.
    ASSERT_EQ(game.Money(), 0);

    game.Restart();
    EXPECT_GT(game.Money(), 0);
    EXPECT_EQ(game.Slot(3, 1).item()->type->chickType, ChickType::BLUE);
    EXPECT_EQ(game.Slot(3, 1).upgradeLevel, 30);
    EXPECT_EQ(game.State().statistics.playSessionCount, 3);
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Session, DyingLosesOnlyWhatCameAfterTheLastGoodSave) {
    // Each fault breaks the writing at another stage, and none may harm the save that is already
    // there.
    for (const WriteFault fault : {WriteFault::CANNOT_CREATE, WriteFault::DISK_FULL, WriteFault::CANNOT_RENAME}) {
        Driver game{Farm()};
        game.Controller().AddMoney({Currency::HARD, 7});
        game.Wait(16s);
        // Set only after the first autosave has stored the 7. The next one fails, so the later 100
        // is lost in the kill.
        DataFolder::InjectFault(fault);
        game.Controller().AddMoney({Currency::HARD, 100});
        game.Wait(15s);
        EXPECT_THAT(game.Errors(), testing::Not(IsEmpty()));
        game.Kill();
        EXPECT_EQ(game.Money(Currency::HARD), 7);
    }
}

// Cuts the file to its first third, or flips one bit in the middle and leaves the length as it
// was. Of 300 bytes, the first 100 remain or byte 150 changes.
void Damage(const std::string& name, bool truncate) {
    std::string bytes = DataFolder::Read(name).value();
    if (truncate) {
        bytes.resize(bytes.size() / 3);
    } else {
        bytes[bytes.size() / 2] ^= 0x01;
    }
    DataFolder::Write(name, bytes);
}

TEST(Session, ADamagedSaveCostsNoMoreThanThePlaySinceTheLastGoodOne) {
    const std::string save = GameController::SAVE_FILE_NAME;
    for (const bool truncate : {false, true}) {
        Driver game{Farm()};
        game.Controller().AddMoney({Currency::HARD, 7});
        game.Wait(16s);
        game.Controller().AddMoney({Currency::HARD, 100});
        // The damage is done while the game is dead, so the next launch is the first to read it.
        // The 100 was added after the autosave and was in no file.
        game.Kill(0, [&] { Damage(save, truncate); });
        game.Wait(1s);
        EXPECT_EQ(game.Money(Currency::HARD), 7);
        EXPECT_TRUE(game.Sees(GameController::RESTORED_NOTICE));
        EXPECT_TRUE(DataFolder::Exists(save + ".unreadable"));

        // The notice came up within the second before, so its eight seconds are over by the end of
        // this wait.
        game.Wait(Notice::PASSING_SECONDS);
        EXPECT_FALSE(game.Sees(GameController::RESTORED_NOTICE));
        // Dies nine seconds after the launch, before an autosave is due, and the restored farm
        // must still be found.
        game.Kill();
        EXPECT_EQ(game.Money(Currency::HARD), 7);
    }
}

/// The new farm's first lesson, and the dialogs that come with it, which a notice waits for.
void LearnTheFirstLesson(Driver& game) {
    // While the lesson is open the notice is covered, so its words must not be in sight yet.
    EXPECT_FALSE(game.Sees(GameController::LOST_NOTICE));
    Pupil::FinishLine(game);
    CloseEveryDialog(game);
}

TEST(Session, AFarmRestoredBeforeItsFirstLessonEndedStartsAnewAndSaysTheDamagedOneWasKept) {
    const std::string save = GameController::SAVE_FILE_NAME;
    Driver game{Farm().WithMoney(500)};
    // Cleared in the running game, not in the farm it was built from, which would have started
    // over at the first launch. The autosave then stores a farm with its lesson unfinished.
    game.State().startTutorialComplete = false;
    game.Wait(16s);
    game.Kill(0, [&] { Damage(save, false); });
    game.Wait(1s);
    EXPECT_EQ(game.Money(), 25);
    LearnTheFirstLesson(game);
    // The copy could be read, but its farm starts over, so telling the player that it was restored
    // would be wrong.
    EXPECT_FALSE(game.Sees(GameController::RESTORED_NOTICE));
    EXPECT_TRUE(game.Sees(GameController::LOST_NOTICE));
}

TEST(Session, WhenNeitherSaveReadsANewGameSaysThatTheOldFarmWasKept) {
    const std::string save = GameController::SAVE_FILE_NAME;
    Driver game{Farm().WithMoney(500)};
    game.Wait(16s);
    // With the copy damaged as well, nothing is left to restore. Both files must be kept under new
    // names.
    game.Kill(0, [&] {
        Damage(save, false);
        Damage(save + ".good", false);
    });
    game.Wait(1s);
    EXPECT_EQ(game.Money(), 25);
    LearnTheFirstLesson(game);
    EXPECT_TRUE(game.Sees(GameController::LOST_NOTICE));
    EXPECT_TRUE(DataFolder::Exists(save + ".unreadable"));
    EXPECT_TRUE(DataFolder::Exists(save + ".good.unreadable"));
}

// The notice counts as told only after its time in sight, and none passes while a dialog covers
// it. The message must therefore outlast the session, whether that ends by a kill or by a normal
// close.
TEST(Session, ARestoreThatNeverCameIntoSightIsToldAtTheNextLaunchUntilItHas) {
    const std::string save = GameController::SAVE_FILE_NAME;
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "killed" : "closed");
        Driver game{Farm().WithHen(0)};
        game.Wait(16s);
        // Away long enough to be welcomed back, which comes first.
        game.Kill(1h, [&] { Damage(save, false); });
        game.Wait(1s);
        ASSERT_TRUE(game.IsOpen("OfflineEarningsDialog"));
        // Past an autosave, so that the next launch reads a sound save and has no restore of its own to tell.
        game.Wait(16s);
        EXPECT_FALSE(game.Sees(GameController::RESTORED_NOTICE));
        if (dies) {
            game.Kill();
        } else {
            game.Restart();
        }
        game.Wait(1s);
        CloseEveryDialog(game);
        EXPECT_TRUE(game.Sees(GameController::RESTORED_NOTICE));

        // Read now, it is not told again.
        game.Wait(Notice::SEEN_SECONDS + 0.5);
        game.Restart();
        game.Wait(1s);
        CloseEveryDialog(game);
        EXPECT_FALSE(game.Sees(GameController::RESTORED_NOTICE));
    }
}

TEST(Session, ALostFarmIsToldAfterTheFirstLessonOfTheNextLaunchWhenThisOneEndedFirst) {
    const std::string save = GameController::SAVE_FILE_NAME;
    Driver game{Farm()};
    game.Wait(16s);
    game.Kill(0, [&] {
        Damage(save, false);
        Damage(save + ".good", false);
    });
    // Dies with the lesson still open, when the loss could not yet be shown. The next launch reads
    // no damaged file of its own and must still tell of it.
    Pupil::AwaitStep(game);
    game.Kill();
    LearnTheFirstLesson(game);
    EXPECT_TRUE(game.Sees(GameController::LOST_NOTICE));
}

TEST(Session, AFailingSaveIsShownWithItsCauseUntilASaveWorksAgain) {
    constexpr std::string_view DISK_FULL = GameController::CANNOT_SAVE_NOTICE;
    constexpr std::string_view NOT_WRITABLE = GameController::CANNOT_WRITE_NOTICE;
    // Returns a function that sets the fault and the capacity together. Leaving the capacity out
    // clears it, so no cause carries over into the next.
    const auto failWith = [](WriteFault fault, std::optional<std::int64_t> capacity = std::nullopt) {
        return [=] {
            DataFolder::InjectFault(fault);
            DataFolder::InjectCapacity(capacity);
        };
    };
    // A half-written file and a disk with no room ask for the same notice; a file that cannot be
    // created or renamed asks for the other.
    const struct {
        const char* cause;
        std::function<void()> make;
        std::string_view notice;
    } causes[] = {
        {"nothing can be created", failWith(WriteFault::CANNOT_CREATE), NOT_WRITABLE},
        {"half is written", failWith(WriteFault::DISK_FULL), DISK_FULL},
        {"no rename", failWith(WriteFault::CANNOT_RENAME), NOT_WRITABLE},
        {"a disk with no room", failWith(WriteFault::NONE, 0), DISK_FULL},
    };
    Driver game{Farm()};
    game.Wait(1s);
    for (const auto& [cause, make, notice] : causes) {
        SCOPED_TRACE(cause);
        make();
        // One autosave interval, in which the new cause makes a save fail.
        game.Wait(15s);
        EXPECT_TRUE(game.Sees(notice));
        // The notice must change with the cause, since only one standing text is held at a time.
        EXPECT_FALSE(game.Sees(notice == DISK_FULL ? NOT_WRITABLE : DISK_FULL));
    }
    // It never hides a dialog's title.
    game.Tap("ShopButton");
    // The last cause, a disk with no room, is still in force, so its notice must return once the
    // dialog is closed.
    game.Wait(0.5s);
    EXPECT_FALSE(game.Sees(DISK_FULL));
    game.Back();
    game.Wait(0.5s);
    EXPECT_TRUE(game.Sees(DISK_FULL));
    // A new scene says the same.
    failWith(WriteFault::CANNOT_CREATE)();
    game.Wait(15s);
    // The reset builds the scene anew, and with it a notice that has been told nothing. The
    // failure has to be announced to it again.
    game.Controller().StartPrestigeReset(false);
    game.Wait(1s);
    EXPECT_TRUE(game.Sees(NOT_WRITABLE));

    // Clears both the fault and the capacity, so the next autosave succeeds and takes the notice
    // back.
    failWith(WriteFault::NONE)();
    game.Wait(15s);
    EXPECT_FALSE(game.Sees(NOT_WRITABLE));
    EXPECT_FALSE(game.Sees(DISK_FULL));
}

TEST(Session, ARewardOnShowSurvivesDyingInTheBackgroundAndIsPaidOnce) {
    Driver game{Farm()};
    // Leaves with the reward on show and not collected, so only the save made on going to the
    // background can carry it over.
    const auto showAndLeave = [&](std::shared_ptr<RewardItem> reward) {
        CollectRewardDialog::SetRewardItem(std::move(reward));
        CollectRewardDialog::Show();
        game.GetEngine().EnterBackground();
    };
    showAndLeave(std::make_shared<RewardItem>(MoneyValue{Currency::HARD, 3}));
    game.Kill();
    EXPECT_EQ(game.Money(Currency::HARD), 3);

    showAndLeave(std::make_shared<RewardItem>(MoneyValue{Currency::HARD, 4}));
    game.Restart();
    // Three and four. Paying the first reward again would make it 10.
    EXPECT_EQ(game.Money(Currency::HARD), 7);

    showAndLeave(std::make_shared<AbilityReward>(ItemDatabase::Get().abilityTypes.front(), 2));
    // An ability reward is of another type than money, and it too must survive the save with its
    // amount.
    game.Kill();
    EXPECT_EQ(game.State().abilitySaveData->abilities.front().numberOfItems, 2);
}

TEST(Session, StartUpMendsOldRoomsAndSettings) {
    // An old title and an old frame rate are planted before the launch, to be put right by it.
    const Farm farm = Farm().WithHen(2).With([](GameState& s) { s.rooms[0].title = "Farmhouse"; });
    Driver game{farm, {.prepare = [] { ConfigManager::SaveAppSettings({.targetFrameRate = 45}); }}};
    EXPECT_EQ(game.State().rooms[0].title, "Barn");
    EXPECT_TRUE(game.State().rooms[4].isKitchen);
    // Mending the rooms must not cost the player a hen.
    EXPECT_FALSE(game.Slot(2).isEmpty);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(ConfigManager::LoadAppSettings().targetFrameRate, 60);

    // With this flag the rooms are built anew, and the hen goes with them. The flag clears itself,
    // or every launch would empty the farm.
    game.Load(Farm(farm).With([](GameState& s) { s.forceRecreateRoomsOnce = true; }).ToJson());
    EXPECT_TRUE(game.Slot(2).isEmpty);
    EXPECT_FALSE(game.State().forceRecreateRoomsOnce);
}

TEST(Session, PlayTimeIsCountedInWholeTicks) {
    Driver game{Farm()};
    // A reference, so the condition below sees the time as it grows.
    const TimeSpan& played = game.State().statistics.sessionPlayTime;
    game.WaitUntil([&] { return played.TotalSeconds() > 33.9; }, 40s);
    // Exact on purpose: time added up frame by frame would stop just above 33.9, while whole ticks
    // go straight to 34.
    EXPECT_EQ(played, TimeSpan::FromSeconds(34));
}

TEST(Session, TheTabCooldownRunsFromTheLastTap) {
    Driver game{Farm()};
    game.Wait(1s);
    game.Controller().StartTabCooldown();
    game.Wait(0.12s);
    game.Controller().StartTabCooldown();
    // Counted from the first tap only about 0.08 seconds would be left, which is outside the
    // tolerance.
    EXPECT_NEAR(game.WaitUntil([&] { return !game.Controller().UiTabsOnCooldown(); }), 0.2, 0.06);
}

TEST(Rooms, EachOffersStarsUpToItsBestHen) {
    const Driver game{Farm()};
    EXPECT_THAT(game.Controller().GetSlotUpgradeMilestoneListForThisRoom(), testing::SizeIs(3));
    // The list follows the room that is selected, so the same call now answers for another room.
    game.Controller().SetRoomIndex(6);
    EXPECT_THAT(game.Controller().GetSlotUpgradeMilestoneListForThisRoom(), testing::SizeIs(10));
    EXPECT_EQ(*GameController::currentRoomLevel, 3);
}

TEST(Rooms, AManagerTapsTheNestsOfAHiddenRoomInTurn) {
    Driver game{Farm().WithRooms(2).WithHens(5, ChickType::WHITE, 1).WithManager(0, 1).With([](GameState& s) {
        // Only nests 0 and 4 sleep, so the time between their waking shows that the manager goes
        // from nest to nest in order.
        for (const int nest : {0, 4}) s.rooms[1].itemSlots[nest].item()->state.sleeping = true;
    })};
    const auto secondsUntilAwake = [&](int nest) {
        return game.WaitUntil([&] { return !game.Slot(nest, 1).item()->state.sleeping; });
    };
    // It starts at the second poll, and a sleeper wakes at her third tap.
    const double step = 1.0 / ItemDatabase::Get().roomManagers[0].tapFrequency;
    EXPECT_NEAR(secondsUntilAwake(0), 0.7 + 2 * Room::SLOT_COUNT * step, 0.5);
    // Counted from the moment nest 0 woke, so four steps remain: with half a second a step, 2
    // seconds.
    EXPECT_NEAR(secondsUntilAwake(4), 4 * step, 0.2);
}

}  // namespace
}  // namespace henvale
