/*
 * Drives the game with seeded random play and damaged saves, and checks that the monkey's own
 * fault detection works. Begin puts a game into a named starting state, which the parameterised
 * tests run through one by one. The later tests cause a known fault by hand and expect
 * CheckPlayable to throw a DriverError whose message names it. The last one follows a one-off
 * reward across quits that do or do not save.
 */
#include "drive/monkey/Monkey.h"

#include <gmock/gmock.h>

#include "core/save/SavedFields.h"
#include "drive/Driver.h"
#include "drive/monkey/SaveFuzzer.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/Settling.h"

namespace henvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One of tests/saves, or "new".
void Begin(Driver& game, std::string_view save) {
    if (save != "new") game.Load(ReadFile(fmt::format("{}/../saves/{}.json", AssetFolder::Root(), save)).value());
}

class Abused : public testing::TestWithParam<const char*> {
protected:
    // The member game is already constructed when this body runs, although it is declared further
    // down.
    Abused() { Begin(game, GetParam()); }

    Driver game;
};

TEST_P(Abused, TheGameStandsTheMonkey) {
    Monkey(game, 1).Play(1500);
}

TEST_P(Abused, TheGameStartsFromADamagedSaveAndKeepsOneThatItCannotRead) {
    SaveFuzzer(game, 1).Run(12);
}

// The lambda names each instance after its save, so a failure shows which farm it was. GoogleTest
// accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(, Abused, testing::Values("new", "early", "middle", "late"),
                         [](const auto& save) { return save.param; });

TEST(Monkey, TheSameSeedGivesTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Driver game;
        Begin(game, "middle");
        Monkey(game, seed).Play(300);
        return ToSavedJson(game.State());
    };
    const std::string first = play(7);
    EXPECT_EQ(first, play(7));
    // Without this the equality above would prove little, since play that ignored its seed would
    // pass it too.
    EXPECT_NE(first, play(8));
}

TEST(Monkey, NoticesEachKindOfFault) {
    // Only the analytics event is sent twice and no balance is touched, so the complaint has to
    // come from the events.
    const auto payTwice = [](const char* reward) {
        for (int i = 0; i < 2; ++i) AnalyticsManager::LogGainHardCurrencyEvent(1, reward);
    };
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"HARD balance is -2", [] { Game::State().hardMoneyAmount.amount = -2; }},
        {"more often than earned", [&] { payTwice("SpinWheelHardCurrencyReward"); }},
        {"a second time", [&] { payTwice("TwitterReward"); }},
        {"Exception in", [] { Log::Error("Exception in Update"); }},
        {"the timers are paused", [] { GameController::PauseTimers(true); }},
    };
    for (const auto& [complaint, cause] : faults) {
        // A fresh game for each fault keeps one cause from setting off the complaint expected of
        // the next.
        Driver game;
        Begin(game, "late");
        cause();
        EXPECT_THAT([&] { Monkey(game, 1).CheckPlayable(); }, ThrowsMessage<DriverError>(HasSubstr(complaint)));
    }
}

// A quit whose save fails leaves the farm of the last save that worked, which rightly pays its one-offs again. Once a
// save has them, paying one again is a fault.
TEST(Monkey, CountsARewardAsSavedOnlyOnceASaveHasIt) {
    enum class Quit { CANNOT_SAVE, MIDWAY_THROUGH_A_RESET, SAVES };
    for (const Quit quit : {Quit::CANNOT_SAVE, Quit::MIDWAY_THROUGH_A_RESET, Quit::SAVES}) {
        SCOPED_TRACE(static_cast<int>(quit));
        Driver game;
        Begin(game, "late");
        Monkey monkey(game, 1);
        const auto share = [&] {
            TapAndSettle(game, "MenuButton");
            TapAndSettle(game, "ShareButton");
        };
        // The reward is earned before the disk fault is injected, so it is the save on quitting
        // that fails, not the payment.
        share();
        if (quit == Quit::CANNOT_SAVE) DataFolder::InjectFault(WriteFault::DISK_FULL);
        // The quit comes before the new scene, so nothing is saved.
        if (quit == Quit::MIDWAY_THROUGH_A_RESET) game.Controller().StartPrestigeReset(false);
        monkey.Send("restart");
        monkey.CheckPlayable();
        // After the restart the flag shows which farm came back: true only if the quit saved the
        // reward.
        ASSERT_EQ(game.State().userHasCollectedTwitterReward, quit == Quit::SAVES);

        if (quit != Quit::SAVES) {
            share();
            EXPECT_TRUE(game.State().userHasCollectedTwitterReward);
            EXPECT_NO_THROW(monkey.CheckPlayable());
        } else {
            // With the flag set another share would pay nothing, so the event is logged directly
            // to imitate a second payment.
            AnalyticsManager::LogGainHardCurrencyEvent(1, "TwitterReward");
            EXPECT_THAT([&] { monkey.CheckPlayable(); }, ThrowsMessage<DriverError>(HasSubstr("a second time")));
        }
    }
}

}  // namespace
}  // namespace henvale
