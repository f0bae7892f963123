#pragma once

#include <optional>

#include "core/store/UpgradeMultiplierItem.h"
#include "platform/math/Color.h"
#include "ui/upgrades/UpgradeRow.h"

namespace henvale {

/// Shows the next level of one profit multiplier, and moves on to the following one as each is bought.
class UpgradeMultiplierListItemBehaviour final : public UpgradeRow {
public:
    std::optional<UpgradeMultiplierItem> item;
    /// An untinted picture over the icon, on the rows for one type of hen.
    Handle<Image> itemNotColored;
    bool showNotColoredItem = true;
    Color backgroundMaxLevelColor;
    Handle<SceneObject> rightContentObject;
    Handle<Image> backgroundImage;

    void SetItem(const UpgradeMultiplierItem& newItem);
    void UpdateUI();
    void OnPurchasePressed();

private:
    void ShowLevel(const IAPMultiplierData& data);
    void ShowNextLevel(const IAPMultiplierData& bought);
};

}  // namespace henvale
