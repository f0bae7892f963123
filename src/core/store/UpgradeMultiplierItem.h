#pragma once

#include "core/records/UpgradeItem.h"

namespace henvale {

struct IAPMultiplierData;

/// Stands for one ladder of profit multipliers in the upgrades dialog. It is a snapshot, and is not saved.
struct UpgradeMultiplierItem : UpgradeItem {
    const IAPMultiplierData* iapMultiplierType = nullptr;
    int maxLevel = 0;

    UpgradeMultiplierItem() = default;
    /// Takes its levels from the running game's purchases.
    explicit UpgradeMultiplierItem(const IAPMultiplierData* givenType);

    void SetTypeFromDB() override;
    MoneyValue GetCurrentPrice() override;
    bool IsMaxLevel() override;
    float CompletionPercent() override;

private:
    bool EnsureMultiplierType();
};

}  // namespace henvale
