#pragma once

#include <vector>

#include "core/records/MoneyValue.h"
#include "platform/scene/Component.h"

namespace henvale {

class Button;
class ItemSpriteBehaviour;
class StarViewBehaviour;
class Text;
struct ChickData;

/// One type of hen in the select-egg dialog: her egg, her price in the shown room, and what still locks her.
class SelectEggListItemBehaviour final : public Component {
public:
    const ChickData* item = nullptr;

    Handle<SceneObject> itemSpriteContainer;
    Handle<Text> itemTitle;
    Handle<Text> itemDescription;
    Handle<Text> itemEggValue;
    Handle<Text> itemLayTime;
    Handle<Text> itemPrice;
    Handle<Button> buyButton;
    Handle<SceneObject> lockedOverlay;
    /// What the overlay takes the place of.
    std::vector<Handle<SceneObject>> hiddenWhileLocked;
    Handle<Text> unlockedAtText;
    Handle<StarViewBehaviour> unlockedAtStars;

    /// The index is also the nest's star level that unlocks the type.
    void SetItem(const ChickData* data, int itemIndex);
    void SetLocked(bool state, bool lockedInThisRoom);
    bool CanPlayerAffordThisEgg() const;
    void UpdateUI();
    void OnPurchasePressed();

private:
    static constexpr MoneyValue PLACEHOLDER_PRICE{Currency::SOFT, 1e9f};

    void Update() override;
    bool CanBeBought() const;
    void ShowEgg();

    int _slotIndex = 0;
    bool _locked = false;
    bool _lockedInThisRoom = false;
    MoneyValue _eggPrice = PLACEHOLDER_PRICE;
    Handle<ItemSpriteBehaviour> _egg;
};

}  // namespace henvale
