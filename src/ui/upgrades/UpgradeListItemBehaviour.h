#pragma once

#include "ui/upgrades/UpgradeRow.h"

namespace henvale {

struct UpgradeItem;

/// Shows one farm-wide upgrade, and buys its next level.
class UpgradeListItemBehaviour final : public UpgradeRow {
public:
    /// One of the game state's upgrades.
    UpgradeItem* item = nullptr;

    void SetItem(UpgradeItem* newItem);
    void UpdateUI();
    /// Looks the item's data up again by its index, or hides the row when the table has no such index.
    void FixUpgradeData();
    void OnPurchasePressed();

private:
    void Update() override;
};

}  // namespace henvale
