/*
 * Fills a shop row from a product and passes a press on to PurchaseManager. SetItem stores the
 * product and redraws; the redraw fills in the product only while the store is ready. A row with
 * its own offline overlay also redraws itself about once a second, so it follows the store going
 * away and coming back.
 */
#include "ui/shop/IAPListItemBehaviour.h"

#include "core/data/EnumNames.h"
#include "core/economy/GameEconomy.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr double STORE_CHECK_INTERVAL = 1;

bool CostsRealMoney(const IAPProductData& product) {
    using ProductType = IAPProductData::ProductType;
    return product.productType == ProductType::IAP_PURCHASE ||
           product.productType == ProductType::IAP_PURCHASE_NON_CONSUMABLE;
}

}  // namespace

void IAPListItemBehaviour::OnEnable() {
    if (priceButtonGlowActive || alwaysActivatePriceButtonGlow) SetPriceButtonGlow(true);
    // A row without its own overlay is redrawn only through SetItem or an outside call to
    // UpdateUI.
    SetUpdating(useSeparateOfflineOverlay);
}

void IAPListItemBehaviour::Update() {
    // lastCheck starts at -999, so the first update passes at once.
    if (Time::Now() - lastCheck < STORE_CHECK_INTERVAL) return;
    CheckStoreConnection();
    UpdateUI();
}

void IAPListItemBehaviour::CheckStoreConnection() {
    lastCheck = Time::Now();
    if (!PurchaseManager::Instance()) Log::Error("PurchaseManager.instance == null");
}

void IAPListItemBehaviour::SetItem(const IAPProductData* data) {
    _item = data;
    UpdateUI();
}

void IAPListItemBehaviour::SetPriceButtonGlow(bool enable) {
    if (priceButtonImage) EffectController::Instance()->SetMaskedGlow(priceButtonImage, enable);
    // Kept even without an image, and read by OnEnable to start the glow again.
    priceButtonGlowActive = enable;
}

void IAPListItemBehaviour::UpdateUI() {
    const bool offline = !PurchaseManager::storeIsReadyAndInitialized;
    if (offlineOverlay) offlineOverlay->SetActive(offline && useSeparateOfflineOverlay);
    // The product's texts stay as they were while the store is away; only a row with its own
    // overlay drops its badges.
    if (offline) {
        if (useSeparateOfflineOverlay) ShowBadges(false, false);
    } else if (_item) {
        ShowProduct();
    } else {
        Log::Error("iap data not set!");
    }
}

void IAPListItemBehaviour::ShowProduct() {
    if (_item->sprite) {
        itemIcon->sprite = _item->sprite;
        if (itemIconCopy) itemIconCopy->sprite = _item->sprite;
    }
    itemTitle->SetText(_item->GetTitle());

    if (CostsRealMoney(*_item)) {
        itemPrice->SetText(_item->GetCurrentPriceString());
    } else {
        itemPrice->Object().SetActive(false);
    }
    itemDescription->SetText(_item->isPermanentProfitBoostProduct
                                 ? _item->GetDescription() + "\n" + GameEconomy::GetEggCookerNextLevelMultiplierString()
                                 : _item->GetPayoutString());

    const bool doubleValue = _item->isDoubleValueProduct;
    // Double value wins: a product marked as both shows only that badge.
    ShowBadges(_item->markAsMostPopular && !doubleValue, doubleValue);
    // The check keeps a row that redraws every second from starting its glow over and over.
    if (doubleValue && !priceButtonGlowActive) SetPriceButtonGlow(true);
}

void IAPListItemBehaviour::ShowBadges(bool mostPopular, bool doubleValue) {
    mostPopularLabel->SetActive(mostPopular);
    bestValueLabel->SetActive(false);
    doubleValueLabel->SetActive(doubleValue);
}

void IAPListItemBehaviour::OnPurchasePressed() {
    if (!_item) {
        Log::Error("iap list item not defined!");
    } else if (CostsRealMoney(*_item)) {
        PurchaseManager::Instance()->Buy(*_item);
    } else {
        Log::Error("IAPListItemBehaviour.OnPurchasePressed. Invalid ProductType: {}", EnumName(_item->productType));
    }
}

}  // namespace henvale
