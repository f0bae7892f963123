/*
 * Defines the fixed set of rooms, repairs loaded state against the item database and answers
 * lookups for rooms, chickens and upgrades. After a load, NewRoomsCheck refreshes the rooms, while
 * SetupUpgradeData and SetupChickData reconnect saved items with their database types. Most
 * lookups go through _roomIndex or a given index, and a bad one is met with a fallback or a null
 * pointer, depending on the method.
 */
#include <algorithm>

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"

namespace henvale {

namespace {

struct RoomDefinition {
    const char* title;
    int level;
    Room::RoomType type;
};

// A row's position is the room's index. Inserting or moving a row would give existing rooms
// another title, level and type.
constexpr std::array<RoomDefinition, Room::ROOM_COUNT> ROOMS{{
    {"Barn", 1, Room::RoomType::BARN},
    {"Kitchen", 1, Room::RoomType::KITCHEN},
    {"Laboratory", 1, Room::RoomType::LABORATORY},
    {"Fine Barn", 2, Room::RoomType::BARN},
    {"Fine Kitchen", 2, Room::RoomType::KITCHEN},
    {"Fine Lab", 2, Room::RoomType::LABORATORY},
    {"Superior Barn", 3, Room::RoomType::BARN},
}};

/// Sets what a room is. What the player has made of it stays.
void Define(Room& room, const RoomDefinition& definition) {
    room.title = definition.title;
    room.roomLevel = definition.level;
    room.roomType = definition.type;
    room.isKitchen = definition.type == Room::RoomType::KITCHEN;
    // With laboratories disallowed, the room keeps its LABORATORY type but does not count as a
    // laboratory.
    room.isLaboratory = GameController::LABORATORY_ALLOWED && definition.type == Room::RoomType::LABORATORY;
}

}  // namespace

std::vector<Room> GameController::CreateHardCodedRooms() const {
    std::vector<Room> rooms;
    for (const RoomDefinition& definition : ROOMS) {
        // The index is the count before the room is added, so the rooms get 0 to 6. The reference
        // is valid only until the next emplace_back.
        Room& room = rooms.emplace_back(definition.title, Count(rooms), definition.level);
        Define(room, definition);
        room.icon = FindRoomIcon(room.roomIndex);
    }
    // The farm needs one open room to start in.
    rooms.front().unlocked = true;
    return rooms;
}

// Refreshes the rooms that exist and adds none. A room beyond the table keeps its definition but
// still gets an icon, a price and a profit factor of 1.
void GameController::NewRoomsCheck() {
    for (int index = 0; index < Count(gameState->rooms); ++index) {
        Room& room = gameState->rooms[index];
        if (const RoomDefinition* definition = RowAt(ROOMS, index)) Define(room, *definition);
        room.icon = FindRoomIcon(index);
        room.UpdateRoomPrice();
        room.profitFactor = 1;
    }
}

void GameController::ValidateUpgradeItems() {
    std::vector<UpgradeItem>& upgrades = gameState->upgrades;
    for (int index = 0; index < Count(itemDatabase->upgradeTypes); ++index) {
        // Appends an item for each database type the save lacks: with 3 saved upgrades and 5
        // types, indices 3 and 4 are registered. The next line relies on the item being there.
        if (index == Count(upgrades)) gameState->RegisterUpgradeItem(&itemDatabase->upgradeTypes[index]);
        // The position in the list wins over the saved index, which is kept only for the log.
        if (const int saved = std::exchange(upgrades[index].upgradeDataIndex, index); saved != index) {
            Log::Error(
                "ERROR: GameController.ValidateUpgradeItems UpgradeItem has an invalid index: {}. Setting index to {}",
                saved, index);
        }
    }
}

void GameController::SetupUpgradeData() {
    ValidateUpgradeItems();
    for (UpgradeItem& upgrade : gameState->upgrades) {
        // Items past the end of the type list were not touched by the validation, so their index
        // is checked here.
        if (IsValidIndex(itemDatabase->upgradeTypes, upgrade.upgradeDataIndex)) {
            upgrade.SetTypeFromDB();
        } else {
            Log::Error("ERROR GameController.SetUpgradeData UpgradeItem has invalid upgradeDataIndex: {}",
                       upgrade.upgradeDataIndex);
        }
    }
    // Must come after the types are set, because RecalculateBoosts skips upgrades without one.
    RecalculateBoosts();
}

void GameController::SetupChickData() {
    for (Room& room : gameState->rooms) {
        for (ItemSlot& slot : room.itemSlots) {
            if (ChickItem* chicken = slot.item()) chicken->SetTypeFromDB();
        }
    }
}

void GameController::SetRoomIndex(int index) {
    _roomIndex = index;
    // The cached level must follow the index. For an invalid index it is the first room's level.
    currentRoomLevel = GetCurrentRoomLevel();
}

int GameController::GetCurrentRoomLevel() {
    return GetCurrentRoom().roomLevel;
}

// Yields a room even for bad state: an empty list is rebuilt, and an invalid index gives the first
// room without changing _roomIndex.
Room& GameController::GetCurrentRoom() {
    std::vector<Room>& rooms = gameState->rooms;
    if (rooms.empty()) {
        Log::Error("ERROR: FATAL gameState ERROR gameState.rooms.Count == 0. Recreating rooms...");
        rooms = CreateHardCodedRooms();
    }
    if (Room* room = RowAt(rooms, _roomIndex)) return *room;
    Log::Error("ERROR! GameController.GetCurrentRoom: current roomIndex: {} is invalid.", _roomIndex);
    return rooms.front();
}

// Unlike GetCurrentRoom this has no fallback, so callers must handle null.
Room* GameController::GetRoom(int index) const {
    Room* room = RowAt(gameState->rooms, index);
    if (!room) Log::Error("GameController.GetRoom given index: {} is invalid.", index);
    return room;
}

std::vector<Room>& GameController::GetRooms() const {
    return gameState->rooms;
}

ItemSlot& GameController::GetcurrentSlot() {
    return GetCurrentRoom().itemSlots.at(slotIndex);
}

// Reports at least 1, even when no room is unlocked.
int GameController::HowManyRoomsAreUnlocked() const {
    const auto unlocked = std::ranges::count_if(gameState->rooms, &Room::unlocked);
    if (unlocked > 0) return static_cast<int>(unlocked);
    Log::Error("GameController.HowManyRoomsAreUnlocked: unlockedRooms == 0. Should not happen.");
    return 1;
}

Sprite GameController::FindRoomIcon(int roomId) const {
    const Sprite* icon = RowAt(roomIcons, roomId);
    return icon ? *icon : Sprite();
}

const ChickData* GameController::GetChickData(int index) const {
    const ChickData* type = RowAt(itemDatabase->chickTypes, index);
    if (!type) Log::Warning("GameController.GetChickData: Given index: {} is invalid.", index);
    return type;
}

const UpgradeData* GameController::GetUpgradeData(int index) const {
    return RowAt(itemDatabase->upgradeTypes, index);
}

const std::vector<ChickData>& GameController::GetAvailableChicks() const {
    return itemDatabase->chickTypes;
}

// The reference is to the live list, so changes made through it change the game state.
std::vector<UpgradeItem>& GameController::GetAvailableUpgrades() const {
    if (gameState->upgrades.empty()) {
        Log::Error("ERORR GameController.GetAvailableUpgrades: gameState null or upgrades not found");
    }
    return gameState->upgrades;
}

const std::vector<TempMissionData>& GameController::GetTempMissions() const {
    return itemDatabase->tempMissions;
}

int GameController::GetHighestAvailableNestIndexForThisRoom() const {
    int bestLock = 0;
    int bestIndex = 0;
    for (int index = 0; index < Count(itemDatabase->chickTypes); ++index) {
        const int lock = itemDatabase->chickTypes[index].lockedUntilRoomIndexAtLeast;
        // A tie replaces the earlier match, so the last chicken with the highest permitted lock
        // wins. With locks 0, 0, 1, 1, 2 in room 1, bestIndex ends at 3 and the method returns 2.
        if (lock > _roomIndex || lock < bestLock) continue;
        bestLock = lock;
        bestIndex = index;
    }
    // Keeps the result at 0 when the best match is the first chicken or there is none.
    return std::max(bestIndex - 1, 0);
}

std::span<const int> GameController::GetSlotUpgradeMilestoneListForThisRoom() const {
    const std::span<const int> milestones = GameEconomy::slotUpgradeMilestones;
    const int highest = GetHighestAvailableNestIndexForThisRoom();
    // The index is inclusive, hence the + 1: a highest index of 2 gives the first 3 milestones.
    // Past the end, the whole list is returned.
    if (highest < Count(milestones)) return milestones.first(highest + 1);
    static LogOnce tooManyChickens;
    tooManyChickens.Error("_highestAvailableNestIndex >= _slotUpgradeMilestones.Count");
    return milestones;
}

}  // namespace henvale
