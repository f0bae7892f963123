#pragma once

#include <functional>
#include <string>

#include "core/data/ChickData.h"
#include "core/records/GameState.h"

namespace henvale {

/// Builds a saved game for a test: `Farm().WithRooms(2).WithHen(4, ChickType::BLUE, 1).WithMoney(500)`.
///
/// It starts as a player who has done every tutorial, reached every feature and rated the app, with an empty barn and
/// no money, saved at the moment a simulated clock starts. Tasks and daily quests are made when the game loads it.
class Farm {
public:
    Farm();

    /// A hatched hen, awake and last tapped when the game was saved.
    Farm& WithHen(int slot, ChickType type = ChickType::WHITE, int room = 0);
    /// Hens in the first `count` nests.
    Farm& WithHens(int count, ChickType type = ChickType::WHITE, int room = 0);
    Farm& WithEgg(int slot, ChickType type = ChickType::WHITE, int room = 0);
    /// A nest at that level, with the stars that go with it.
    Farm& WithNestLevel(int slot, int level, int room = 0);
    /// Sets that balance.
    Farm& WithMoney(float amount, Currency currency = Currency::SOFT);
    /// Unlocks the first `count` rooms.
    Farm& WithRooms(int count);
    Farm& WithManager(int managerIndex, int room = 0);
    Farm& WithAbility(int abilityId, int charges = 1);
    /// Moves the moment of the save, and of every hen's last tap, to that UTC time.
    Farm& SavedAt(DateTime utc);
    /// Any other change.
    Farm& With(const std::function<void(GameState&)>& change);

    const GameState& State() const { return _state; }
    std::string ToJson() const;

private:
    ItemSlot& Nest(int slot, int room) { return _state.rooms.at(room).itemSlots.at(slot); }

    GameState _state;
};

}  // namespace henvale
