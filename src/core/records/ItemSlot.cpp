/*
 * Places a chicken in a nest and derives the nest's laying interval and stress factor, both held
 * within fixed bounds.
 */
#include "core/records/ItemSlot.h"

#include <algorithm>

#include "core/data/ChickData.h"
#include "platform/device/Log.h"

namespace henvale {

void ItemSlot::SetItem(std::optional<ChickItem> chicken) {
    // Both members change together, since item() needs them to agree.
    isEmpty = !chicken;
    _item = std::move(chicken);
}

float ItemSlot::GetLayEggSpeed() const {
    constexpr float WITHOUT_A_CHICKEN = 60;
    constexpr float FASTEST = 0.5f;
    const ChickItem* chicken = item();
    if (!chicken || !chicken->type) {
        Log::Error("ItemSlot.GetLayEggSpeed: item is null");
        return WITHOUT_A_CHICKEN;
    }
    // A lower number is faster, so max sets the speed limit: 0.2 becomes 0.5, two eggs per second.
    return std::max(chicken->type->layEggFreq, FASTEST);
}

float ItemSlot::GetNestStressFactor() const {
    constexpr float RELIEF_AT_MAX_LEVEL = 0.3f;
    constexpr float LOWEST_FACTOR = 0.1f;
    // Level 400 of 800 gives 1 - 0.15 = 0.85.
    return std::clamp(1 - RELIEF_AT_MAX_LEVEL * static_cast<float>(upgradeLevel) / _maxUpgradeLevel, LOWEST_FACTOR,
                      1.0f);
}

}  // namespace henvale
