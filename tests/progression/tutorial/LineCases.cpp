/*
 * Lists the tutorial lines together with the way to bring a game to each and, for many, the way to
 * tell that it led where it should. A case can arrange the farm before the game starts, trigger
 * something in the running game and judge the outcome; small builders make the cases that differ
 * in a room, mission, offer, ability or milestone. ComeToLine runs the first two steps on a farm
 * that has yet to learn the line, then waits for the tutorial's step to appear. The outcome is
 * left to the caller.
 */
#include "progression/tutorial/LineCases.h"

#include "core/data/TempMissionData.h"
#include "core/store/IAPProductDatabase.h"
#include "progression/missions/StartMissionDialog.h"
#include "support/Pile.h"
#include "support/Pupil.h"

namespace henvale {

namespace {

using enum QuestLine::Index;

constexpr float FORTUNE = 1e9f;
constexpr int KITCHEN = 1;

// The returned function keeps the bare pointer, so the name must outlive it, as a string literal
// does.
auto Opened(const char* view) {
    return [view](Driver& game) { return game.IsOpen(view); };
}

// The description names the target should the wait run out. Checking for touch, not mere presence,
// also waits for whatever covers the target to go.
void TapWhenThere(Driver& game, const Target& target, Driver::Duration limit = 10) {
    game.WaitUntil([&] { return game.CanTouch(target); }, limit, target.description);
    game.Wait(0.5s);
    game.Tap(target);
}

void GoToRoom(Driver& game, int room) {
    TapWhenThere(game, "Room" + std::to_string(room));
}

LineCase RoomLine(QuestLine::Index line, int room) {
    // Rooms count from 0, so owning as many rooms as the index leaves that very room as the next
    // to buy: for KITCHEN, index 1, the farm has room 0 alone.
    return {line, [room](Farm& farm) { farm.WithRooms(room).WithMoney(FORTUNE); },
            [room](Driver& game) {
                GoToRoom(game, room);
                TapWhenThere(game, "BuyRoomSoftButton");
            },
            Opened("SelectEggDialog")};
}

LineCase MissionLine(QuestLine::Index line, int mission) {
    return {line, {}, [mission](Driver& game) {
                // Opens the dialog directly instead of waiting for a special egg to bring the
                // mission.
                StartMissionDialog::SetItem(&Game::Items().tempMissions.at(mission));
                StartMissionDialog::Show();
                TapWhenThere(game, "StartButton");
            }};
}

void LetStarterPacksExpire(GameState& state) {
    for (const IAPProductData& pack : IAPProductDatabase::Get().starterPacks) {
        LimitedTimeOffer& offer = state.limitedTimeOffers.emplace_back(pack, 1);
        // Packs that end with the first prestige are marked as started and over, while the others
        // stay open to be offered.
        offer.offerStarted = offer.offerEnded = !pack.availableAfterFirstPrestige;
    }
}

// Two offers share StarterPackItem. With a prestige reset on record the starter packs are made to
// expire, so the item that appears belongs to the other offer.
LineCase OfferLine(QuestLine::Index line, const char* sideItem, int prestigeResets = 0) {
    return {line,
            [prestigeResets](Farm& farm) {
                farm.With([prestigeResets](GameState& state) {
                    state.statistics.lifetimePlayTime = TimeSpan::FromMinutes(60);
                    state.statistics.lifetimePrestigeResetsUsed = prestigeResets;
                    if (prestigeResets > 0) LetStarterPacksExpire(state);
                });
            },
            [sideItem](Driver& game) {
                game.Wait(5s);
                // The item shows up in its own time, hence the limit of 60 instead of the usual
                // 10.
                TapWhenThere(game, sideItem, 60);
            },
            // Nothing was bought on the player's behalf.
            [](Driver& game) { return game.Views().back() == "ShopDialog" && !game.Find("PurchaseSheet"); }};
}

LineCase AbilityLine(QuestLine::Index line, int ability) {
    return {line,
            [ability](Farm& farm) { farm.WithRooms(3).WithAbility(ability); },
            {},
            [ability](Driver& game) { return game.State().abilitySaveData->abilities.at(ability).numberOfItems == 0; }};
}

/// The chain of milestones gets there by itself.
LineCase MilestoneLine(QuestLine::Index line, bool GameState::*reached, std::function<bool(Driver&)> outcome) {
    return {line,
            [reached](Farm& farm) {
                farm.With([reached](GameState& state) {
                    // Clears the flag of this one milestone so that it can be reached again. The
                    // taps and earnings are there from the start, which is why no trigger is
                    // needed.
                    state.*reached = false;
                    state.statistics.lifetimeTaps = 100;
                    state.statistics.lifetimeSoftMoneyEarned = 100;
                });
            },
            {},
            std::move(outcome)};
}

bool IsBackOnTheFarm(Driver& game) {
    return game.Controller().RoomIndex() == 0 && !PlayView::_upgradesViewVisible && game.Views().size() == 1;
}

// Empty braces, or parts left out, become empty functions, so they have to be tested before they
// are called.
std::vector<LineCase> MakeCases() {
    return {
        {START, {}, {}, [](Driver& game) { return game.Slot(0).item() && game.Money() > 25; }},
        MissionLine(CLICK_ALL, TempMissionData::HYPERACTIVE_MISSION_INDEX),
        MilestoneLine(NEST_UPGRADES, &GameState::reachedNestUpgrades,
                      [](Driver& game) { return game.Slot(0).upgradeLevel == 2 && game.Views().size() == 1; }),
        MilestoneLine(UPGRADES, &GameState::reachedUpgrades, Opened("UpgradesDialog")),
        MilestoneLine(SHOP, &GameState::reachedShop, Opened("CollectRewardDialog")),
        {SPECIAL_EGG, {}, {}, [](Driver& game) { return game.Views().size() == 2; }},
        MilestoneLine(ROOMS, &GameState::reachedRoomBrowser,
                      [](Driver& game) { return game.Controller().RoomIndex() == 1 && game.Views().size() == 1; }),
        MilestoneLine(TASKS, &GameState::reachedTasks, Opened("TasksDialog")),
        {PRESTIGE,
         [](Farm& farm) { farm.With([](GameState& state) { state.statistics.lifetimeSoftMoneyEarned = FORTUNE; }); },
         {},
         Opened("PrestigeInfoDialog")},
        {NEW_EGG, [](Farm& farm) { farm.WithNestLevel(4, 24); },
         [](Driver& game) {
             // The nest must be tapped in the upgrades view, where it buys a level. Nest 4 starts
             // at level 24, and the outcome expects the second kind of chick, index 1, in it.
             TapWhenThere(game, "UpgradesViewToggle");
             TapWhenThere(game, "Nest4");
         },
         [](Driver& game) { return game.Slot(4).item() && game.Slot(4).item()->chickDataIndex == 1; }},
        RoomLine(KITCHEN_UNLOCKED, KITCHEN),
        {KITCHEN_SPECIAL_READY, [](Farm& farm) { farm.WithRooms(2).WithHens(3, ChickType::WHITE, KITCHEN); },
         [](Driver& game) { GoToRoom(game, KITCHEN); }},
        {KITCHEN_SPECIAL_BLOCKED, [](Farm& farm) { farm.WithRooms(2); }, [](Driver& game) { GoToRoom(game, KITCHEN); }},
        {GOLDEN_EGG, [](Farm& farm) { farm.WithRooms(2).WithMoney(0); },
         [](Driver&) { Lay({.room = KITCHEN, .golden = true}); },
         [](Driver& game) { return game.Controller().RoomIndex() == KITCHEN && game.Money() > 100; }},
        MissionLine(CHICK_HUNT, TempMissionData::CHICKHUNT_MISSION_INDEX),
        {AD_BOOST,
         [](Farm& farm) { farm.With([](GameState& state) { state.reachedRoomBrowser = false; }); },
         {},
         Opened("AdBoostStartDialog")},
        MissionLine(CHICKENS_GO_BOOM, TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX),
        OfferLine(EGG_COOKER, "EggCookerItem"),
        OfferLine(DOUBLE_CASH_DEAL, "DoubleCashItem"),
        OfferLine(STARTER_PACKS, "StarterPackItem"),
        OfferLine(LIMITED_TIME_PACKS, "StarterPackItem", 1),
        MilestoneLine(SPINWHEEL, &GameState::reachedSpinwheel, Opened("SpinWheelDialog")),
        {SLEEPING_CHICKENS,
         [](Farm& farm) {
             // Nest 7 has a hen to put to sleep because FarmYetToLearn fills all the nests.
             farm.With([](GameState& state) { state.rooms[0].itemSlots[7].item()->state.sleeping = true; });
         }},
        RoomLine(LABORATORY_UNLOCKED, 2),
        AbilityLine(ABILITY_HATCH_SPEED, 0),
        AbilityLine(ABILITY_PROFITS, 1),
        AbilityLine(ABILITY_RELAXED, 2),
        AbilityLine(ABILITY_MASS_MUTATION, 5),
        RoomLine(IMPROVED_BARN, 3),
        MilestoneLine(UPGRADE_BUY_BUTTON, &GameState::reachedUpgradeBuyButton, IsBackOnTheFarm),
        MilestoneLine(ROOM_MANAGER, &GameState::reachedRoomManager, Opened("RoomManagerDialog")),
    };
}

}  // namespace

const std::vector<LineCase>& LineCases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no case is made during static initialization.
    static const std::vector<LineCase> cases = MakeCases();
    return cases;
}

// Marks just this line as not complete. Find yields a member pointer for the line's flag, and ->
// binds tighter than .*, so it is fetched before it is applied to the state.
Farm FarmYetToLearn(QuestLine::Index line) {
    return Farm()
        .WithHens(Room::SLOT_COUNT)
        .WithMoney(5000)
        .WithMoney(5, Currency::HARD)
        .With([line](GameState& state) { state.*QuestLine::Find(line)->complete = false; });
}

std::unique_ptr<Driver> ComeToLine(const LineCase& lineCase, const DriverOptions& options) {
    Farm farm = FarmYetToLearn(lineCase.line);
    // Runs after the defaults so that a case can override them: the golden egg sets the money from
    // 5000 to 0, and its outcome of more than 100 then proves the sale.
    if (lineCase.arrange) lineCase.arrange(farm);
    // The first line belongs to a brand-new game, so it starts without any prepared farm.
    auto game = lineCase.line == START ? std::make_unique<Driver>(options) : std::make_unique<Driver>(farm, options);
    if (lineCase.trigger) lineCase.trigger(*game);
    // Some lines wait for the special egg, so the limit is its delay plus 30 seconds. The delay is
    // read once the game exists.
    Pupil::AwaitStep(*game, Game::Economy().specialEggSpawnDelay + 30);
    return game;
}

}  // namespace henvale
