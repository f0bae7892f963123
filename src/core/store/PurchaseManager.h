#pragma once

#include <string_view>
#include <vector>

#include "core/store/IAPProductDatabase.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

struct Product;

/// Owns the shop's catalogue, and turns a completed real-money purchase into what the product gives. It lives for the
/// whole run.
class PurchaseManager final : public Component, public SingleInstance<PurchaseManager> {
public:
    /// Until then no real-money product has a title, a price or payouts.
    static inline ClassWide<bool> storeIsReadyAndInitialized;

    const IAPProductDatabase* IAPDatabase = &IAPProductDatabase::Get();
    /// The product being bought, if any.
    const IAPProductData* currentProductData = nullptr;

    const std::vector<IAPProductData>& GetConsumableIAPProducts() const { return IAPDatabase->hardProducts; }
    const std::vector<IAPProductData>& GetSpecialDoubleHardProducts() const { return IAPDatabase->specialHardProducts; }
    const std::vector<IAPProductData>& GetPermanentProfitBoostProducts() const {
        return IAPDatabase->permanentProfitMultipliers;
    }
    const std::vector<SoftProductData>& GetSoftProducts() const { return IAPDatabase->softProducts; }
    /// Null for an unknown index.
    const IAPProductData* GetStarterPack(int starterPackIndex) const;
    /// Null for an id that is not in the catalogue.
    const IAPProductData* FindProductData(std::string_view storeId) const;

    /// Asks the store for the product. `OnPurchaseComplete` follows, unless the purchase is cancelled or fails.
    void Buy(const IAPProductData& data);
    /// Pays the product out, counts it and saves the game.
    void OnPurchaseComplete(const Product& product);

private:
    void Awake() override;

    void OnStoreReady();
    std::vector<const IAPProductData*> RealMoneyProducts() const;
    void IdentifyProduct(const Product& product);
    static void GiveItemsToPlayer(const Product& product, bool isPermanentProfitBoostItem);
    void SavePackPurchaseData() const;
    void SaveProductPurchaseData(bool isPermanentProfitIAP) const;
    static void RefreshConsumablePurchaseList();
};

}  // namespace henvale
