/*
 * Holds one stock per ability id and passes changes on to the matching entry.
 */
#include "core/records/AbilitySaveData.h"

#include <algorithm>

#include "core/data/AbilityData.h"

namespace henvale {

void AbilitySaveData::LoadAbilityData(const std::vector<AbilityData>& abilityData) {
    for (const AbilityData& row : abilityData) {
        // The check makes loading repeatable: known ids keep their counts, and a row repeated in
        // the data is added once.
        if (std::ranges::find(abilities, row.abilityId, &Ability::abilityId) == abilities.end()) {
            abilities.push_back({.abilityId = row.abilityId});
        }
    }
}

void AbilitySaveData::AddAbility(int abilityId, int numberOfItemsToAdd) {
    // An id that is not in the list changes nothing and logs nothing.
    for (Ability& ability : abilities) {
        if (ability.abilityId == abilityId) ability.AddItems(numberOfItemsToAdd);
    }
}

void AbilitySaveData::SubstractAbility(int abilityId) {
    for (Ability& ability : abilities) {
        if (ability.abilityId == abilityId) ability.RemoveItem();
    }
}

}  // namespace henvale
