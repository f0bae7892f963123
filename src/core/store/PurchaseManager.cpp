/*
 * Carries a real-money purchase from the request to the payout. Buy remembers the product and
 * hands its id to the store, which calls back into OnPurchaseComplete. That identifies the product
 * again, pays it out, counts it in the save data, and only then forgets it and saves the game.
 * Awake connects the callbacks, and the catalogue rows are filled in once the store reports ready.
 */
#include "core/store/PurchaseManager.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Store.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/TopMenu.h"
#include "ui/shop/IAPCollectDialog.h"
#include "ui/shop/ShopDialog.h"
#include "ui/shop/ShopIAPTabBehaviour.h"

namespace henvale {

namespace {

// These ids take a separate path: they may come without payouts, and they are counted as permanent
// boosts.
bool IsPermanentProfitBoost(const Product& product) {
    return product.id == "permadouble.1" || product.id == "permadouble.2";
}

/// Credits one payout. True when it was handed to the collect dialog.
bool Pay(const MoneyValue& value) {
    Game::Controller().AddMoney(value);
    // Prestige currency is credited above but has no place in the collect dialog, so on its own it
    // does not open it.
    if (value.currency == Currency::PRESTIGE) return false;
    TopMenu::moneyLabelUpdatePaused = true;
    auto reward = std::make_shared<RewardItem>(value);
    if (value.currency == Currency::HARD) {
        IAPCollectDialog::SetHardRewardItem(std::move(reward));
    } else {
        IAPCollectDialog::SetSoftRewardItem(std::move(reward));
    }
    return true;
}

}  // namespace

void PurchaseManager::Awake() {
    // This has to come before the claim, so that a second object switches itself off and leaves
    // the first in charge, with no second set of store callbacks.
    if (Instance()) {
        Log::Warning("Disabling duplicate PurchaseManager object - only one is allowed per scene!");
        SetEnabled(false);
        return;
    }
    ClaimInstance();
    Object().KeepAcrossScenes();
    if (!IAPDatabase) return Log::Error("iap database is null!");
    // Only logged, because the other lists may still hold products to sell.
    if (IAPDatabase->hardProducts.empty()) Log::Error("iap database is empty!");

    Store::Get().Initialize({.onReady = Bind(*this, &PurchaseManager::OnStoreReady),
                             .onPurchaseComplete = Bind(*this, &PurchaseManager::OnPurchaseComplete)});
}

void PurchaseManager::OnStoreReady() {
    for (const IAPProductData* data : RealMoneyProducts()) data->InitProduct();
    // Set last, so whoever sees the flag finds the products already initialised.
    storeIsReadyAndInitialized = true;
}

std::vector<const IAPProductData*> PurchaseManager::RealMoneyProducts() const {
    std::vector<const IAPProductData*> products;
    // The order matters to FindProductData, which takes the first match: an id used in two lists
    // resolves to the earlier one.
    for (const auto* list : {&IAPDatabase->permanentProfitMultipliers, &IAPDatabase->starterPacks,
                             &IAPDatabase->specialHardProducts, &IAPDatabase->hardProducts}) {
        for (const IAPProductData& data : *list) products.push_back(&data);
    }
    return products;
}

const IAPProductData* PurchaseManager::FindProductData(std::string_view storeId) const {
    for (const IAPProductData* data : RealMoneyProducts()) {
        if (data->GetStoreId() == storeId) return data;
    }
    return nullptr;
}

const IAPProductData* PurchaseManager::GetStarterPack(int starterPackIndex) const {
    return RowAt(IAPDatabase->starterPacks, starterPackIndex);
}

void PurchaseManager::Buy(const IAPProductData& data) {
    // Only the address is kept, so the argument should be a catalogue row and not a temporary.
    currentProductData = &data;
    const bool keeps = data.productType == IAPProductData::ProductType::IAP_PURCHASE_NON_CONSUMABLE;
    Store::Get().Buy(data.GetStoreId(), keeps ? PurchaseKind::NON_CONSUMABLE : PurchaseKind::CONSUMABLE);
}

void PurchaseManager::OnPurchaseComplete(const Product& product) {
    // Must come first, since the choice of branch and the counting below both rely on the product
    // found here.
    IdentifyProduct(product);
    Log::Info("{} : Purchase successful! Attempting to give player payout items now", product.id);

    if (currentProductData && currentProductData->isPackProduct) {
        GiveItemsToPlayer(product, false);
        if (LimitedTimeOffer* offer = Game::State().GetLimitedTimeOffer(currentProductData->databaseIndex)) {
            offer->EndOffer();
        }
        SavePackPurchaseData();
    } else {
        // A product missing from the catalogue also lands here. Its payouts come from the store's
        // product, so they are still given, but SaveProductPurchaseData logs an error and counts
        // nothing.
        const bool permanent = IsPermanentProfitBoost(product);
        GiveItemsToPlayer(product, permanent);
        SaveProductPurchaseData(permanent);
        if (!permanent) RefreshConsumablePurchaseList();
    }
    currentProductData = nullptr;
    // Saved after both payout and count, so that one save holds the two together.
    Game::Controller().SaveGameState();
    if (ShopDialog::IsOpen()) ShopDialog::Instance()->UpdateDealsList();
}

// What is kept may be left from a purchase that never completed, so the store's id has the last word.
void PurchaseManager::IdentifyProduct(const Product& product) {
    // Read before the lookup overwrites it, and used only to log a purchase that arrived with no
    // product remembered.
    const bool wasMissing = !currentProductData;
    currentProductData = FindProductData(product.id);
    if (!currentProductData) {
        Log::Error("PurchaseManager.OnPurchaseComplete: could not fix null currentProductData!");
    } else if (wasMissing) {
        Log::Warning(
            "PurchaseManager.OnPurchaseComplete: currentProductData was null but found valid data for it. Problem "
            "solved. productId: {}",
            product.id);
    }
}

void PurchaseManager::GiveItemsToPlayer(const Product& product, bool isPermanentProfitBoostItem) {
    // A permanent boost works through its purchase count, so having no payouts is normal for it
    // and an error for other products.
    if (product.payouts.empty() && !isPermanentProfitBoostItem) {
        return Log::Error("GiveItemsToPlayer: product.definition.payout is null!");
    }
    if (EffectController* effects = EffectController::Instance()) {
        effects->FlashScreen();
        effects->BuyEffect();
    }

    bool anythingToPresent = false;
    for (const Payout& payout : product.payouts) {
        if (payout.type != Payout::Type::CURRENCY) continue;
        const auto quantity = static_cast<float>(payout.quantity);
        if (const std::optional<Currency> currency = IAPProductData::CurrencyOfPayout(payout.subtype)) {
            // `|=` evaluates its right side each time, so every currency payout is credited. A
            // short-circuiting `||` would stop paying after the first one that returned true.
            anythingToPresent |= Pay({*currency, quantity});
        }
        // Logged even when the subtype matches no currency and nothing was credited.
        AnalyticsManager::LogGainedCurrencyFromIAP(product.id, payout.subtype, quantity);
    }
    if (anythingToPresent) IAPCollectDialog::Show();
}

void PurchaseManager::SavePackPurchaseData() const {
    // Reads the product without a null check, so it may be called only from the pack branch, which
    // has tested it.
    Game::State().iapSaveData.value().AddStarterPackPurchase(currentProductData->databaseIndex);
}

void PurchaseManager::SaveProductPurchaseData(bool isPermanentProfitIAP) const {
    if (!currentProductData) return Log::Error("PurchaseManager.SaveProductPurchaseData: currentProductData is null.");
    IAPSaveData& purchases = Game::State().iapSaveData.value();
    // The index counts within the product's own list, so it must go to the counter that belongs to
    // that list. The special one also moves the day's offer on.
    const int index = currentProductData->databaseIndex;
    if (isPermanentProfitIAP) {
        purchases.AddPermanentProfitBoostPurchase(index);
    } else if (currentProductData->isDoubleValueProduct) {
        purchases.AddSpecialHardProductPurchase(index);
    } else {
        purchases.AddHardProductPurchase(index);
    }
}

void PurchaseManager::RefreshConsumablePurchaseList() {
    if (ShopIAPTabBehaviour* tab = ShopIAPTabBehaviour::Instance()) tab->UpdateList();
}

}  // namespace henvale
