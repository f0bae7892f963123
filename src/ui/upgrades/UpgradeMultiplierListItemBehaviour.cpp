/*
 * Shows one multiplier for sale and, after a purchase, moves the row on to the next. SetItem
 * stores the item and UpdateUI draws it, with ShowLevel choosing between the ordinary look and
 * that of an item at its maximum. A press buys, offers the shop when hard currency is short, or
 * refuses when another currency is. After buying, ShowNextLevel asks the save data for a
 * multiplier of the same chicken index and currency and passes it to SetItem.
 */
#include "ui/upgrades/UpgradeMultiplierListItemBehaviour.h"

#include "core/controller/Game.h"
#include "core/store/IAPMultiplierData.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void UpgradeMultiplierListItemBehaviour::SetItem(const UpgradeMultiplierItem& newItem) {
    item = newItem;
    const IAPMultiplierData* data = newItem.iapMultiplierType;
    // Settled before UpdateUI, which reads the flag to show or hide itemNotColored.
    if (data && data->effect == IAPMultiplierData::MultiplierEffect::ALL) showNotColoredItem = false;
    UpdateUI();
}

void UpgradeMultiplierListItemBehaviour::UpdateUI() {
    if (!item) return Log::Error("Item null. FATAL ERROR.");
    const IAPMultiplierData* data = item->iapMultiplierType;
    if (!data) return Log::Warning("Item.type null. Creating new ItemType as a failsafe. This should fix the issue.");

    // A price in cash can always be pressed, since the shop sells cash; it only looks out of reach.
    const bool affordable = Game::Controller().CanAfford(data->price);
    upgradeButton->interactable = (affordable || data->price.currency == Currency::HARD) && !item->IsMaxLevel();
    ShowAffordable(affordable);

    // Must run before ShowLevel, which at maximum level moves the description just written here
    // into the level label.
    ShowTexts(data->title, data->description, "UpgradeMultiplierListItemBehaviour.UpdateUI");
    itemNotColored->Object().SetActive(showNotColoredItem);
    ShowLevel(*data);
    itemPrice->SetText(data->price.ToString());
    itemIcon->sprite = data->sprite;
    itemIcon->color = data->chickenColor;
}

void UpgradeMultiplierListItemBehaviour::ShowLevel(const IAPMultiplierData& data) {
    if (item->IsMaxLevel()) {
        upgradeButton->Object().SetActive(false);
        itemLevelPanel->SetActive(true);
        // The description is copied to the level label before its own text is overwritten; the
        // other way round, both would read MAX LEVEL.
        itemLevelText->SetText(itemDescription->GetText());
        itemDescription->SetText("MAX LEVEL");
        rightContentObject->SetActive(false);
        backgroundImage->color = backgroundMaxLevelColor;
        return;
    }
    // The label gives the highest multiplier already bought for this chicken index and currency,
    // not the one on offer.
    const float current = Game::State().iapSaveData.value().GetHighestPurchasedIAPMultiplier(
        data.chickenTypeEffectIndex, data.price.currency);
    itemLevelPanel->SetActive(showItemLevel);
    itemLevelText->SetText("(Currently " + StringFormatUtility::Number(current) + "x)");
}

void UpgradeMultiplierListItemBehaviour::OnPurchasePressed() {
    if (!item) return Log::Error("purchased item is not set!");
    if (item->IsMaxLevel()) {
        return Log::Error("UpgradeMultiplierListItemBehaviour.OnPurchasePressed: Already max level. Returning...");
    }
    BounceIcon();
    const MoneyValue price = item->GetCurrentPrice();
    if (Game::Controller().CanAfford(price)) {
        Game::Controller().OnPurchasedUpgradeMultiplierItem(*item);
        EffectController::Instance()->UpgradeEffect(item->CompletionPercent());
        // Comes after the controller has handled the purchase, since the next item is chosen from
        // the save data.
        ShowNextLevel(*item->iapMultiplierType);
    } else if (price.currency == Currency::HARD) {
        OfferShop();
    } else {
        Refuse();
    }
}

void UpgradeMultiplierListItemBehaviour::ShowNextLevel(const IAPMultiplierData& bought) {
    const IAPSaveData& purchases = Game::State().iapSaveData.value();
    const int chicken = bought.chickenTypeEffectIndex;
    const IAPMultiplierData* next = purchases.GetNextUnpurchasedMultiplierData(chicken, bought.price.currency);
    // With nothing left to buy, the row falls back to the highest multiplier owned and is hidden
    // only if there is none.
    if (!next) next = purchases.GetHighestPurchasedIAPMultiplierData(chicken, bought.price.currency);
    if (next) return SetItem(UpgradeMultiplierItem(next));

    Log::Error("UpgradeMultiplierListItemBehaviour.OnPurchasePressed. newItem is null. Disabling this item.");
    Object().SetActive(false);
}

}  // namespace henvale
