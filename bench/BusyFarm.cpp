/*
 * Builds a farm with hens in all the nests of the chosen rooms, and keeps a running game on it at
 * a steady load. BusyFarm only describes the saved state, which a Driver then plays. The other
 * functions act on that running game through its global state: KeepAbilitiesRunning needs a live
 * AbilityManager, FillPile raises the pile by making hens lay, and TrimPile lowers it again.
 */
#include "BusyFarm.h"

#include "core/data/ItemDatabase.h"
#include "farm/abilities/AbilityEffects.h"
#include "farm/abilities/AbilityItem.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "support/Pile.h"

namespace henvale {
namespace {

constexpr int CHARGES = 99;
constexpr int NEST_LEVEL = 100;
constexpr int UPGRADE_LEVEL = 10;
constexpr float BALANCE = 1e6f;

// Goes by the database rather than a fixed list, so a new mutation for room level 1 joins in by
// itself.
void Mutate(ChickItem& hen) {
    for (const MutationData& mutation : ItemDatabase::Get().mutationTypes) {
        if (mutation.requiredRoomLevel == 1 && mutation.mutationType != MutationData::MutationType::ROAST) {
            hen.AddMutation(mutation.databaseId);
        }
    }
}

void SwitchEverythingOn(GameState& state) {
    for (Room& room : state.rooms) {
        for (ItemSlot& nest : room.itemSlots) {
            if (ChickItem* hen = nest.item()) Mutate(*hen);
        }
    }
    for (UpgradeItem& upgrade : state.upgrades) upgrade.currentLevel = UPGRADE_LEVEL;
    state.isAdBoostEnabled = true;
    // The boost counts from the state's own last play time and not from the present, so it fits a
    // farm saved in the past.
    state.adBoostStartTime = state.lastPlayTime;
    state.adBoostDuration = TimeSpan::FromHours(GameController::adBoostHoursAddedOnUse);
    state.statistics.lifetimePlayTime = TimeSpan::FromHours(20);
    state.statistics.playSessionCount = 30;
}

}  // namespace

Farm BusyFarm(int rooms, DateTime savedAt) {
    const ItemDatabase& items = ItemDatabase::Get();
    Farm farm;
    farm.WithRooms(rooms).WithMoney(BALANCE).WithMoney(BALANCE, Currency::HARD);
    for (int ability = 0; ability < Count(items.abilityTypes); ++ability) farm.WithAbility(ability, CHARGES);
    for (int room = 0; room < rooms; ++room) {
        farm.WithManager(Count(items.roomManagers) - 1, room);
        for (int slot = 0; slot < Room::SLOT_COUNT; ++slot) {
            farm.WithNestLevel(slot, NEST_LEVEL, room);
            // Room 2, slot 3 gets type 5 modulo the number of types, which mixes the hens within a
            // room and between rooms.
            farm.WithHen(slot, static_cast<ChickType>((room + slot) % Count(items.chickTypes)), room);
        }
    }
    // Comes after the loops, as it mutates the hens that they put into the nests.
    return farm.SavedAt(savedAt).With(SwitchEverythingOn);
}

void KeepAbilitiesRunning() {
    AbilityManager& abilities = *AbilityManager::Instance();
    // A copy, since each use rebuilds the list.
    for (AbilityItem* item : std::vector(abilities.currentItems)) {
        // An ability without a duration could not be kept running, so it is passed over.
        const bool timed = abilities.GetAbilityData(item->AbilityId())->abilityDurationInSeconds > 0;
        if (timed && !AbilityEffects::IsRunning(item->abilityEffect)) item->ActivateAbility();
    }
}

void LayInEveryRoom(int turn) {
    for (Room& room : Game::State().rooms) {
        // Wraps round, so with nine slots turn 10 lays in slot 1. The turn must not be negative.
        if (room.unlocked) room.itemSlots[turn % Room::SLOT_COUNT].itemSlotBehaviour->OnLayEgg();
    }
}

void FillPile(Driver& game, int size) {
    constexpr int ROOM_FOR_OWN_EGGS = 60;
    // Stops 60 eggs short and leaves the rest to the hens' own laying. For a size of 28 the bound
    // is -32, so the loop does not run at all.
    for (int turn = 0; PileSize() < size - ROOM_FOR_OWN_EGGS; ++turn) {
        LayInEveryRoom(turn);
        game.Frames();
    }
    game.WaitUntil([size] { return PileSize() >= size; }, 60);
}

int TrimPile(int size) {
    auto& pile = *PlayView::physEggs;
    // With 40 eggs and a size of 28 the first 12 go. A pile that is already small enough gives 0,
    // and nothing happens.
    const int excess = std::max(0, PileSize() - size);
    for (PhysEggBehaviour* item : std::span(pile).first(excess)) {
        item->temporarilyNoValue = true;
        item->OnCollect();
    }
    // Erased only after the loop, because the span looks into the pile's own storage.
    pile.erase(pile.begin(), pile.begin() + excess);
    return excess;
}

}  // namespace henvale
