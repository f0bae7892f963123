#pragma once

#include <optional>

#include "platform/services/Reply.h"
#include "platform/services/Store.h"

namespace henvale {

class CallQueue;
class Host;
class Json;

/// A store that charges no money. Its catalogue is assets/data/store.json:
///
///     {"products": [{"id": "cash.1", "title": "Pocket Money", "description": "...", "price": "$0.99",
///                    "payouts": [{"type": "currency", "subtype": "HardCurrency", "quantity": 20}]}]}
class LocalStore final : public Store {
public:
    /// Begins the info line of each purchase that the player confirmed, which is followed by the product's id.
    static constexpr std::string_view SALE_LOG = "The local store sold ";

    /// Puts the purchase sheet on screen, and keeps `answer` until it calls it: true buys, false cancels.
    using Presenter = std::function<void(const Product&, PurchaseKind, std::function<void(bool)> answer)>;
    /// Holds for this run. Without a presenter every purchase is confirmed unseen.
    static void SetPresenter(Presenter presenter);
    /// Takes the place of the catalogue file, if called before the store is ready.
    static void SetCatalogue(const Json& catalogue);

    LocalStore(const Host& host, CallQueue& calls) : _host(host), _calls(calls) {}

    void Initialize(StoreListener listener) override;
    bool IsReady() const override { return _ready; }
    const Product* FindProductWithId(std::string_view id) const override;
    void Buy(std::string_view productId, PurchaseKind kind) override;

    void Update();

private:
    struct Purchase {
        const Product* product;
        Reply<bool> confirmed;
    };

    void KeepConnecting();
    void Fail(std::string_view productId, PurchaseFailure failure);

    const Host& _host;
    CallQueue& _calls;
    Presenter _presenter;
    StoreListener _listener;
    std::vector<Product> _products;
    std::optional<Purchase> _purchase;
    bool _ready = false;
};

}  // namespace henvale
