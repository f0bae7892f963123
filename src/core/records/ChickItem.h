#pragma once

#include <vector>

#include "core/records/ChickState.h"
#include "core/records/MoneyValue.h"
#include "core/records/Mutation.h"
#include "platform/scene/ClassWide.h"

namespace henvale {

struct ChickData;
struct ItemSlot;
struct Room;

/// Something that sits in a nest.
struct Item {};

/// The chicken in a nest.
struct ChickItem : Item {
    /// The most banked awake time that any one chicken used in the last offline calculation.
    static inline ClassWide<float> EXTRA_AWAKE_SECONDS_USED_FOR_OFFLINE_EARNINGS{0.0f};

    const ChickData* type = nullptr;
    ChickState state;
    std::vector<Mutation> mutations;
    int chickDataIndex = 0;

    ChickItem() = default;
    /// A chicken of that type, still in its egg.
    explicit ChickItem(const ChickData* givenType);

    /// Finds `type` again from `chickDataIndex`.
    void SetTypeFromDB();

    void AddMutation(int mutationId);
    /// Removes that kind altogether, whatever its count.
    void RemoveMutation(int mutationId);
    void ClearAllMutations() { mutations.clear(); }

    static TimeSpan HowMuchTimePassedSince(DateTime pastTime, DateTime futureTime) { return futureTime - pastTime; }

    /// The soft currency that this chicken earns over `duration` while the game is not running.
    MoneyValue SimulateProfitsDuringTime(const ItemSlot& chickenSlot, TimeSpan duration, bool ignoreSleepStatus,
                                         bool ignoreProfitBoost, const Room& chickenRoom, float extraAwakeSeconds);
};

}  // namespace henvale
