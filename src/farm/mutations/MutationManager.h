#pragma once

#include <optional>
#include <vector>

#include "core/controller/AbstractDataManager.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

struct MutationData;

/// Looks mutations up, and draws them for the laboratories.
class MutationManager final : public AbstractDataManager, public SingleInstance<MutationManager> {
public:
    std::vector<const MutationData*> roomLevel1Mutations;
    /// For rooms of levels 2 and 3.
    std::vector<const MutationData*> roomLevel2Mutations;

    /// Null for an id outside the table.
    const MutationData* FetchMutationData(int mutationId);
    /// Rolls the mutation's stress chance: its stress amount, or 0.
    float GetMutationStress(int mutationId);
    /// Nothing when the table has no mutation for that room level.
    std::optional<int> RandomMutationId(int roomLevel);
    const MutationData* FetchRandomMutationData(int roomLevel);
    void FetchMutationsByRoomLevel();

private:
    void Awake() override { ClaimInstance(); }
};

}  // namespace henvale
