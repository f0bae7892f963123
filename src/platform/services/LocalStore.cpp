/*
 * Runs a pretend store: it connects through the call queue, reads its catalogue and then handles
 * one purchase at a time. `Buy` records the pending purchase and asks for an answer, which
 * `Update` later picks up and reports to the listener. Failures go through the queue, so the
 * listener hears of them after the call that caused them has returned.
 */
#include "platform/services/LocalStore.h"

#include "platform/device/AssetFolder.h"
#include "platform/device/Host.h"
#include "platform/device/Log.h"
#include "platform/device/StartupError.h"
#include "platform/services/LocalServices.h"

namespace henvale {
namespace {

constexpr double RETRY_SECONDS = 0.25;

std::vector<Product> ReadProducts(const Json& catalogue) {
    std::vector<Product> products;
    for (const Json& row : catalogue["products"].Items()) {
        Product product{row["id"].AsString(), row["title"].AsString(), row["description"].AsString(),
                        row["price"].AsString()};
        for (const Json& payout : row["payouts"].Items()) {
            // A payout without a type counts as currency.
            const bool isCurrency = payout["type"].AsString("currency") == "currency";
            product.payouts.push_back({isCurrency ? Payout::Type::CURRENCY : Payout::Type::OTHER,
                                       payout["subtype"].AsString(), payout["quantity"].AsDouble()});
        }
        products.push_back(std::move(product));
    }
    return products;
}

}  // namespace

void LocalStore::SetPresenter(Presenter presenter) {
    LocalServices::Current().store._presenter = std::move(presenter);
}

void LocalStore::SetCatalogue(const Json& catalogue) {
    LocalStore& store = LocalServices::Current().store;
    // Once the store is ready its products stay fixed, because `FindProductWithId` and a pending
    // purchase hold pointers into the vector.
    if (!store._ready) store._products = ReadProducts(catalogue);
}

void LocalStore::Initialize(StoreListener listener) {
    _listener = std::move(listener);
    _calls.Post([this] { KeepConnecting(); });
}

const Product* LocalStore::FindProductWithId(std::string_view id) const {
    if (!_ready) return nullptr;
    for (const Product& product : _products) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

void LocalStore::Buy(std::string_view productId, PurchaseKind kind) {
    const Product* product = FindProductWithId(productId);
    // Tested before the product, since the lookup also returns null while the store isn't ready
    // and would give the wrong reason.
    if (!_ready) return Fail(productId, PurchaseFailure::STORE_NOT_READY);
    if (!product) return Fail(productId, PurchaseFailure::UNKNOWN_PRODUCT);
    if (_purchase) return Fail(productId, PurchaseFailure::ANOTHER_PURCHASE_PENDING);

    // Set before the presenter runs, so that it has a reply to answer, even at once.
    _purchase = Purchase{product};
    if (_presenter) {
        _presenter(*product, kind, _purchase->confirmed.Sender());
    } else {
        // Only stores the answer; the listener hears of the sale from `Update`.
        _purchase->confirmed.Sender()(true);
    }
}

void LocalStore::Update() {
    if (!_purchase || (!_purchase->confirmed.Given() && !_purchase->confirmed.IsAbandoned())) return;
    // Refers into `_products`, not into the purchase, so it outlives the reset below.
    const Product& product = *_purchase->product;
    // An abandoned sheet has given no answer, so it counts as a cancel.
    const bool confirmed = _purchase->confirmed.Given().value_or(false);
    // Cleared before the listener is told, so that its callback may buy again without meeting
    // ANOTHER_PURCHASE_PENDING.
    _purchase.reset();
    if (!confirmed) return Fail(product.id, PurchaseFailure::CANCELLED);
    Log::Info("{}{}", SALE_LOG, product.id);
    if (_listener.onPurchaseComplete) _listener.onPurchaseComplete(product);
}

void LocalStore::KeepConnecting() {
    if (!_host.conditions.storeOpen || !_host.IsOnline()) {
        _calls.Post([this] { KeepConnecting(); }, RETRY_SECONDS);
        return;
    }
    try {
        // A catalogue set beforehand is kept; an empty one falls back to the file.
        if (_products.empty()) _products = ReadProducts(AssetFolder::ReadJson("data/store.json"));
    } catch (const StartupError& error) {
        Log::Error("The store stays closed: {}", error.what());
        // No retry is posted here, unlike above, since waiting wouldn't mend a bad catalogue.
        return;
    }
    _ready = true;
    if (_listener.onReady) _listener.onReady();
}

void LocalStore::Fail(std::string_view productId, PurchaseFailure failure) {
    // The id is copied into a string because the caller's view may be gone by the time the call
    // runs.
    _calls.Post([this, id = std::string(productId), failure] {
        if (_listener.onPurchaseFailed) _listener.onPurchaseFailed(id, failure);
    });
}

}  // namespace henvale
