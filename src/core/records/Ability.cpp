/*
 * Keeps the count of one ability's charges within bounds. Bad amounts are logged and ignored, not
 * thrown, so callers get no sign that nothing changed.
 */
#include "core/records/Ability.h"

#include "core/records/Saturate.h"
#include "platform/device/Log.h"

namespace henvale {

void Ability::AddItems(int howMany) {
    if (howMany <= 0) {
        Log::Warning("WARNING Ability.AddItems howMany is invalid: {}", howMany);
        return;
    }
    // Signed overflow is undefined in C++, so a plain addition would not do for a very large
    // stock.
    numberOfItems = SaturatingAdd(numberOfItems, howMany);
}

void Ability::SubstractItems(int howMany) {
    if (howMany <= 0) {
        Log::Warning("WARNING Ability.SubstractItems: howMany is invalid: {}", howMany);
    } else if (howMany > numberOfItems) {
        Log::Warning(
            "WARNING Ability.SubstractItems: trying to substract more items than what we have in stock. numberOfItems: "
            "{}. howMany we tried to substract: {}. Zeroing the number of items.",
            numberOfItems, howMany);
        // Taking 5 from a stock of 3 leaves 0, so the call succeeds in part.
        numberOfItems = 0;
    } else {
        numberOfItems -= howMany;
    }
}

void Ability::UpdateData(const Ability& abilityToUpdateFrom) {
    // Copying from another ability would give this one a foreign stock, so a mismatch changes
    // nothing.
    if (abilityToUpdateFrom.abilityId != abilityId) {
        Log::Error("ERROR Ability.UpdateData: Tried to updated data with a different abilityId");
        return;
    }
    numberOfItems = abilityToUpdateFrom.numberOfItems;
}

}  // namespace henvale
