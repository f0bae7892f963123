#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/MoneyValue.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// A product sold for real money. Its texts, price and payouts come from the platform's catalogue.
struct IAPProductData {
    enum class ProductType { WATCH_AD, IAP_PURCHASE, IAP_PURCHASE_NON_CONSUMABLE };
    /// Which of the shop's two pack slots a starter pack fills.
    enum class PackType { NONE, HIGH_PRICE, LOW_PRICE };

    ProductType productType = ProductType::IAP_PURCHASE;
    std::string storeIdAndroid;
    std::string storeIdIos;
    bool isDoubleValueProduct = false;
    bool isPermanentProfitBoostProduct = false;
    bool availableAfterFirstPrestige = false;
    bool repeatAfterEachPrestige = false;
    bool isPackProduct = false;
    PackType packType = PackType::NONE;
    /// Its index in its list of the catalogue.
    int databaseIndex = -1;
    Sprite sprite;
    bool markAsMostPopular = false;

    /// Binds the platform's product to this row for the rest of the run. Its texts and payouts need that.
    void InitProduct() const;

    /// The currency that a store payout of that subtype pays. An unknown subtype logs an error.
    static std::optional<Currency> CurrencyOfPayout(const std::string& subtype);

    const std::string& GetStoreId() const;
    /// Without the bracketed suffix that stores add.
    std::string GetTitle() const;
    std::string GetDescription() const;
    std::string GetCurrentPriceString() const;
    std::vector<MoneyValue> GetPayouts() const;
    /// The payouts as rich text, a space apart.
    std::string GetPayoutString() const;
};

constexpr auto EnumNames(IAPProductData::ProductType) {
    return std::array{"WATCH_AD", "IAP_PURCHASE", "IAP_PURCHASE_NON_CONSUMABLE"};
}

constexpr auto EnumNames(IAPProductData::PackType) {
    return std::array{"NONE", "HIGH_PRICE", "LOW_PRICE"};
}

}  // namespace henvale
