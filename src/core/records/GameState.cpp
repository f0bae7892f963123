/*
 * Changes the saved state through checks: bad indices are logged and then refused or replaced, and
 * absent records are created on demand. Nests and upgrades are stored by value in their lists, so
 * replacing one keeps its address while appending may move the others.
 */
#include "core/records/GameState.h"

#include "core/data/Rows.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

// The initial -1 cannot be restored through the setters, because it becomes 0.
int NotNegative(int index, const char* name) {
    if (index >= 0) return index;
    Log::Warning("Tried to set < 0 value for {}", name);
    return 0;
}

}  // namespace

void GameState::SetSpecialEggLastSpawnedIndex(int index) {
    specialEggLastSpawnedIndex = NotNegative(index, "SpecialEggLastSpawnedIndex");
}

void GameState::SetLastMissionIndex(int index) {
    lastMissionIndex = NotNegative(index, "lastMissionIndex");
}

void GameState::RegisterItemSlot(int roomIndex, int slotIndex) {
    RegisterItemSlot(ItemSlot{}, roomIndex, slotIndex);
}

void GameState::RegisterItemSlot(const ItemSlot& s, int roomIndex, int slotIndex) {
    // A negative slot index is refused here because it would otherwise fall through to the append
    // below.
    if (!IsValidIndex(rooms, roomIndex) || slotIndex < 0) {
        Log::Error("GameState.RegisterItemSlot: there is no nest {} in room {}", slotIndex, roomIndex);
        return;
    }
    std::vector<ItemSlot>& slots = rooms[roomIndex].itemSlots;
    for (const ItemSlot& slot : slots) {
        // Compares addresses, not contents: it catches a nest that already lives in this room,
        // while an equal copy still registers.
        if (&slot == &s) {
            Log::Warning("tried to register a chick that was already in inventory");
            return;
        }
    }
    if (IsValidIndex(slots, slotIndex)) {
        Log::Info("setting slot");
        slots[slotIndex] = s;
    } else {
        Log::Info("adding slot");
        // The nest lands at the end whatever index was asked for: in a room with 3 nests, index 7
        // yields nest 3.
        slots.push_back(s);
    }
}

void GameState::RegisterUpgradeItem(const UpgradeData* type, int addToSpecificIndex) {
    // An index past the end appends as well.
    if (IsValidIndex(upgrades, addToSpecificIndex)) {
        upgrades[addToSpecificIndex] = UpgradeItem(type);
    } else {
        upgrades.emplace_back(type);
    }
}

void GameState::ValidateIAPSaveData(const IAPProductDatabase& db, const ItemDatabase& itemDB) {
    if (iapSaveData && iapSaveData->setupComplete) {
        iapSaveData->CheckForNewItems(db);
        iapSaveData->CheckForNewItems(itemDB);
    } else {
        // A record whose setup never finished is discarded and built anew, along with whatever it
        // held.
        iapSaveData.emplace(db, itemDB);
    }
}

void GameState::CheckMissionData() {
    if (!missionData) missionData.emplace();
}

LimitedTimeOffer* GameState::GetLimitedTimeOffer(int offerArrayIndex) {
    LimitedTimeOffer* offer = RowAt(limitedTimeOffers, offerArrayIndex);
    if (!offer) Log::Error("GameState.GetLimitedTimeOffer: INVALID offerArrayIndex:{}", offerArrayIndex);
    return offer;
}

}  // namespace henvale
