#pragma once

#include "core/data/AbstractData.h"
#include "core/data/EnumNames.h"

namespace henvale {

/// One kind of lasting change that a test tube can make to a chicken.
struct MutationData : AbstractData {
    enum class MutationType { HATCH_SPEED, SLEEPY, ROAST, TAP_EFFECTIVENESS, RELAXED };

    std::string description;
    MutationType mutationType = MutationType::HATCH_SPEED;
    /// Rooms of level 1 draw from the rows of level 1, and better rooms from all the others.
    int requiredRoomLevel = 1;
    float effectFactor = 1;
    bool addEffectFactorToTitleText = true;
    float stressChance = 0.5f;
    float stressAmount = 0.25f;
    /// The chance of a golden roast when this mutation makes the chicken explode.
    float goldenRoastChance = 0.5f;

    std::vector<const AbstractData*> GetItemDatabaseArray() const override;
    void AddNewDatabaseItem(const AbstractData& newItem) override;
};

constexpr auto EnumNames(MutationData::MutationType) {
    return std::array{"HATCH_SPEED", "SLEEPY", "ROAST", "TAP_EFFECTIVENESS", "RELAXED"};
}

}  // namespace henvale
