#pragma once

#include <optional>

#include "core/records/ChickItem.h"
#include "core/records/MoneyValue.h"
#include "platform/scene/ClassWide.h"
#include "platform/scene/Handle.h"

namespace henvale {

class ItemSlotBehaviour;

/// One nest: its level, its stars and the chicken in it.
struct ItemSlot {
    /// The last milestone, and how many there are.
    static constexpr int _maxUpgradeLevel = 800;
    static constexpr int MAX_STAR_LEVEL = 10;

    /// How many levels a purchase buys: 1, 5 or 25.
    static inline ClassWide<int> UPGRADE_LEVEL_INCREMENT{1};
    static inline ClassWide<bool> DEV_UPGRADE_SLOT_SPEEDUP{false};

    int upgradeLevel = 1;
    int starLevel = 0;
    /// Read this and `_item` freely, but change them through `SetItem`.
    bool isEmpty = true;
    std::optional<ChickItem> _item;

    // Not saved.
    Handle<ItemSlotBehaviour> itemSlotBehaviour;
    /// The levels that the next purchase adds, as of the last `GetNextLevelPrice`.
    int upgradeLevelIncrementForNextUpgrade = 1;

    /// Null while the nest is empty. The pointer does not outlive the chicken.
    ChickItem* item() { return !isEmpty && _item ? &*_item : nullptr; }
    const ChickItem* item() const { return !isEmpty && _item ? &*_item : nullptr; }
    /// `std::nullopt` empties the nest.
    void SetItem(std::optional<ChickItem> chicken);

    /// The level of the next star, or 0 when none is left.
    int GetNextMilestone() const;
    /// The level of the last star won, or 0.
    int GetCurrentMilestone() const;
    /// The levels between the last star and the next; 0 when the shown room offers no further star.
    int GetTotalMilestoneProgressNeeded() const;

    /// The price in the shown room of the next purchase, which never goes past a milestone.
    MoneyValue GetNextLevelPrice();
    float TotalCostToNextStarLevel() const;
    /// Adds the levels that were last priced. True when that won a star.
    bool OnUpgradeLevel(int slotIndex, float price);

    /// Seconds per egg.
    float GetLayEggSpeed() const;
    float GetNestGoldenEggChance() const;
    /// The share of stress that the chicken takes: from 1 in a new nest down to 0.7.
    float GetNestStressFactor() const;
};

}  // namespace henvale
