#pragma once

#include <vector>

#include "core/records/Ability.h"

namespace henvale {

struct AbilityData;

/// The stock of every ability.
struct AbilitySaveData {
    std::vector<Ability> abilities;

    AbilitySaveData() = default;
    explicit AbilitySaveData(const std::vector<AbilityData>& abilityData) { LoadAbilityData(abilityData); }

    /// Adds an empty stock for each row that has none. Existing stocks stay.
    void LoadAbilityData(const std::vector<AbilityData>& abilityData);
    const std::vector<Ability>& FetchCurrentAbilities() const { return abilities; }

    void AddAbility(int abilityId, int numberOfItemsToAdd);
    void SubstractAbility(int abilityId);
};

}  // namespace henvale
