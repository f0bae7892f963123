/*
 * Looks up mutations by id and draws random ones to suit a room's level. The draw uses two groups,
 * filled from the item database when first needed. They hold pointers into `mutationTypes`, so
 * that list must not change while they are in use.
 */
#include "farm/mutations/MutationManager.h"

#include "core/data/ItemDatabase.h"
#include "core/data/Rows.h"
#include "core/records/Room.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"

namespace henvale {

const MutationData* MutationManager::FetchMutationData(int mutationId) {
    return IsInitialized("FetchMutationData") ? RowAt(_itemDatabase->mutationTypes, mutationId) : nullptr;
}

float MutationManager::GetMutationStress(int mutationId) {
    const MutationData* mutation = FetchMutationData(mutationId);
    // Each call rolls anew: with a chance of 0.25, a roll of 0.1 gives the stress amount and 0.3
    // gives 0.
    return mutation && Random::Value() < mutation->stressChance ? mutation->stressAmount : 0;
}

std::optional<int> MutationManager::RandomMutationId(int roomLevel) {
    if (!IsInitialized("RandomMutationId")) return 0;
    if (roomLevel1Mutations.empty() || roomLevel2Mutations.empty()) FetchMutationsByRoomLevel();
    if (roomLevel < 1 || roomLevel > Room::MAX_ROOM_LEVEL) {
        Log::Error("MutationManager.RandomMutationId: invalid roomLevel: {}", roomLevel);
        // An invalid level yields id 0, which is still looked up as a row. Only an empty group
        // yields no id.
        return 0;
    }

    const auto& group = roomLevel == 1 ? roomLevel1Mutations : roomLevel2Mutations;
    if (group.empty()) return std::nullopt;
    return group[Random::Range(0, Count(group))]->databaseId;
}

const MutationData* MutationManager::FetchRandomMutationData(int roomLevel) {
    const std::optional<int> mutationId = RandomMutationId(roomLevel);
    return mutationId ? FetchMutationData(*mutationId) : nullptr;
}

void MutationManager::FetchMutationsByRoomLevel() {
    if (!IsInitialized("FetchMutationsByRoomLevel")) return;
    roomLevel1Mutations.clear();
    roomLevel2Mutations.clear();
    for (const MutationData& mutation : _itemDatabase->mutationTypes) {
        if (mutation.requiredRoomLevel == 1) roomLevel1Mutations.push_back(&mutation);
        // All higher requirements share one group, and a requirement below 1 lands in neither.
        if (mutation.requiredRoomLevel > 1) roomLevel2Mutations.push_back(&mutation);
    }
}

}  // namespace henvale
