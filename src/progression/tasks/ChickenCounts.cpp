/*
 * Answers the task code's questions about chickens and rooms by walking the rooms of the game
 * state on each call, with no tally kept. Some counts take eggs as chickens and others only
 * hatched ones, so check which is meant before reusing one. Without a game state the counts are 0,
 * and a random pick that finds no chicken gives -1.
 */
#include <algorithm>

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "progression/tasks/TaskManager.h"

namespace henvale {

namespace {

// A type with no case here ends in false. A new colour therefore needs a case and a flag before it
// can be counted by colour.
bool Includes(const TaskManager::ChickenColours& colours, ChickType type) {
    switch (type) {
        case ChickType::WHITE: return colours.white;
        case ChickType::GREEN: return colours.green;
        case ChickType::BROWN: return colours.brown;
        case ChickType::BLUE: return colours.blue;
        case ChickType::RED: return colours.red;
        case ChickType::SILVER: return colours.silver;
        case ChickType::GOLDEN: return colours.golden;
        case ChickType::PLATINUM: return colours.platinum;
        case ChickType::EMERALD: return colours.emerald;
        case ChickType::RUBY: return colours.ruby;
        case ChickType::DIAMOND: return colours.diamond;
    }
    return false;
}

// An egg is also a `ChickItem`, told apart only by `eggState`, so a filled slot is not enough.
bool HasHatchedChicken(const ItemSlot& slot) {
    const ChickItem* chicken = slot.item();
    return chicken && !chicken->state.eggState;
}

}  // namespace

int TaskManager::CountChickens(const ChickenColours& colours) const {
    if (!_gameState) return 0;
    int count = 0;
    for (const Room& room : _gameState->rooms) {
        for (const ItemSlot& slot : room.itemSlots) {
            const ChickItem* chicken = slot.item();
            // `countAll` comes first and so counts a chicken even when its `type` is null. Eggs
            // count either way, as `eggState` is not looked at.
            if (chicken && (colours.countAll || (chicken->type && Includes(colours, chicken->type->chickType))))
                ++count;
        }
    }
    return count;
}

int TaskManager::RoomChickenCount(const Room* room, bool countEggsAsChickens) {
    if (!room) {
        Log::Error("TaskManager.RoomChickenCount: given room is null");
        return 0;
    }
    if (countEggsAsChickens) return room->OccupiedSlotCount();
    // A room with three hatched chickens and two eggs gives 3 here.
    return static_cast<int>(std::ranges::count_if(room->itemSlots, HasHatchedChicken));
}

// Both the room type and the index have to match. Null comes back without a log when laboratories
// are disallowed or there is no game state, and with a warning when the search finds nothing.
const Room* TaskManager::FindLaboratory(int laboratoryIndex) const {
    if (!GameController::LABORATORY_ALLOWED || !_gameState) return nullptr;
    for (const Room& room : _gameState->rooms) {
        if (room.roomType == Room::RoomType::LABORATORY && room.roomIndex == laboratoryIndex) return &room;
    }
    Log::Warning("Laboratory not found!");
    return nullptr;
}

int TaskManager::LaboratoryChickenCount(bool countEggsAsChickens, int laboratoryIndex) const {
    const Room* laboratory = FindLaboratory(laboratoryIndex);
    // The null is handled here, so a missing laboratory does not also raise the error in
    // `RoomChickenCount`.
    return laboratory ? RoomChickenCount(laboratory, countEggsAsChickens) : 0;
}

// The results are positions in `itemSlots`, in rising order. With hatched chickens in slots 0 and
// 3, an egg in slot 1 and slot 2 empty, the list is 0, 3.
std::vector<int> TaskManager::GetAllChickenIndexesFromRoom(const Room* room) {
    if (!room) {
        Log::Warning("TaskManager.GetAllChickenIndexesFromRoom: room null");
        return {};
    }
    std::vector<int> indexes;
    for (int i = 0; i < Count(room->itemSlots); ++i) {
        if (HasHatchedChicken(room->itemSlots[i])) indexes.push_back(i);
    }
    return indexes;
}

int TaskManager::GetRandomChickenIndexFromRoom(const Room* room) {
    const std::vector<int> indexes = GetAllChickenIndexesFromRoom(room);
    // The draw is made over the list and then turned into a slot position, so for the list 0, 3
    // the answer is slot 0 or slot 3. An empty list has nothing to draw from and is caught first.
    return indexes.empty() ? -1 : indexes[Random::Range(0, Count(indexes))];
}

// -1 stands both for a missing laboratory and for one with no hatched chicken.
int TaskManager::GetRandomChickenIndexFromLaboratory(int labIndex) const {
    const Room* laboratory = FindLaboratory(labIndex);
    return laboratory ? GetRandomChickenIndexFromRoom(laboratory) : -1;
}

int TaskManager::CountUnlockedRooms() const {
    return _gameState ? static_cast<int>(std::ranges::count_if(_gameState->rooms, &Room::unlocked)) : 0;
}

}  // namespace henvale
