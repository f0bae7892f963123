#pragma once

#include "core/records/MoneyValue.h"

namespace henvale {

struct UpgradeData;

/// How far the player has taken one farm-wide upgrade. The queries find a missing row again from its index.
struct UpgradeItem {
    const UpgradeData* type = nullptr;
    int currentLevel = 0;
    int upgradeDataIndex = 0;

    UpgradeItem() = default;
    explicit UpgradeItem(const UpgradeData* givenType);
    virtual ~UpgradeItem() = default;

    virtual void SetTypeFromDB();
    /// The price of the next level.
    virtual MoneyValue GetCurrentPrice();
    virtual bool IsMaxLevel();
    /// From 0 to 1.
    virtual float CompletionPercent();

protected:
    /// What an item without a row costs: more than anyone has.
    static constexpr MoneyValue UNKNOWN_PRICE{Currency::HARD, 999999};

private:
    bool EnsureType();
};

}  // namespace henvale
