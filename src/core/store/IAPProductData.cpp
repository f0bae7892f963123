/*
 * Connects catalogue rows to the platform store's products and answers for their texts, prices and
 * payouts. InitProduct looks up the product by the row's store id and puts a copy into a shared
 * map; the getters find it there by the same id. Until that has happened, they log an error and
 * return a placeholder or nothing.
 */
#include "core/store/IAPProductData.h"

#include <map>
#include <optional>

#include "platform/device/Log.h"
#include "platform/scene/ClassWide.h"
#include "platform/services/Store.h"

namespace henvale {
namespace {

/// What the store says about a row. The rows themselves never change, while this is fetched anew in every run.
struct Binding {
    Product product;
    std::vector<MoneyValue> payouts;
};

// Keyed by the store id of the current platform, so rows with the same id share one binding.
ClassWide<std::map<std::string, Binding>> bindings;

// The pointer leads into the map. Binding other rows does not invalidate it, since std::map leaves
// its entries in place.
const Binding* BindingOf(const IAPProductData& row, const char* errorIfUnbound) {
    const auto binding = bindings->find(row.GetStoreId());
    if (binding != bindings->end()) return &binding->second;
    Log::Error("{}", errorIfUnbound);
    return nullptr;
}

}  // namespace

std::optional<Currency> IAPProductData::CurrencyOfPayout(const std::string& subtype) {
    if (subtype == "HardCurrency") return Currency::HARD;
    if (subtype == "SoftCurrency") return Currency::SOFT;
    if (subtype == "PrestigeCurrency") return Currency::PRESTIGE;
    Log::Error("iap product payout subtype: \"{}\" is unsupported", subtype);
    return std::nullopt;
}

void IAPProductData::InitProduct() const {
#if !defined(__ANDROID__) && !defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    Log::Info("not on android but using android store id for iap product");
#endif
    const std::string& id = GetStoreId();
    if (id.empty()) Log::Error("iap product store id was empty for current platform");
    const Product* product = Store::Get().FindProductWithId(id);
    // When the lookup fails, a binding made earlier for this id stays as it was.
    if (!product) {
        Log::Error("could not find IAP product by id: {}", id);
        return;
    }
    Binding binding{.product = *product};
    for (const Payout& payout : product->payouts) {
        // A payout of unknown subtype is left out while the others are kept, so the list can be
        // shorter than the store's.
        if (const std::optional<Currency> currency = CurrencyOfPayout(payout.subtype)) {
            // A float holds whole numbers exactly up to 16,777,216; larger quantities may be
            // rounded.
            binding.payouts.emplace_back(*currency, static_cast<float>(payout.quantity));
        }
    }
    // Binding the same id again replaces the old entry, so payouts do not pile up.
    bindings->insert_or_assign(id, std::move(binding));
}

const std::string& IAPProductData::GetStoreId() const {
#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
    return storeIdIos;
#else
    return storeIdAndroid;
#endif
}

std::string IAPProductData::GetTitle() const {
    const Binding* binding = BindingOf(*this, "IAPProductData.GetTitle _product undefined!");
    // "Eggs (Farm)" becomes "Eggs " with its space. Without a bracket, find gives npos and substr
    // returns the whole title.
    return binding ? binding->product.title.substr(0, binding->product.title.find('(')) : "";
}

std::string IAPProductData::GetDescription() const {
    const Binding* binding = BindingOf(*this, "_product undefined!");
    return binding ? binding->product.description : "-";
}

std::string IAPProductData::GetCurrentPriceString() const {
    const Binding* binding = BindingOf(*this, "_product undefined!");
    return binding ? binding->product.priceText : "-";
}

std::vector<MoneyValue> IAPProductData::GetPayouts() const {
    const Binding* binding = BindingOf(*this, "calling _payouts before they are initialized");
    return binding ? binding->payouts : std::vector<MoneyValue>{};
}

std::string IAPProductData::GetPayoutString() const {
    std::string text;
    for (const MoneyValue& payout : GetPayouts()) {
        // The space goes in before every payout but the first, so none trails at the end.
        if (!text.empty()) text += ' ';
        text += payout.ToString();
    }
    return text;
}

}  // namespace henvale
