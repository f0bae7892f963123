#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace henvale {

struct Payout {
    enum class Type { OTHER, CURRENCY };

    Type type = Type::CURRENCY;
    std::string subtype;
    double quantity = 0;
};

/// A real-money product, with its texts in the player's language.
struct Product {
    std::string id;
    std::string title;
    std::string description;
    std::string priceText;
    std::vector<Payout> payouts;
};

enum class PurchaseKind { CONSUMABLE, NON_CONSUMABLE };
enum class PurchaseFailure { CANCELLED, STORE_NOT_READY, UNKNOWN_PRODUCT, ANOTHER_PURCHASE_PENDING };

/// Any of these may be left empty. They come on the main thread in a later frame.
struct StoreListener {
    std::function<void()> onReady;
    std::function<void(const Product&)> onPurchaseComplete;
    std::function<void(const std::string& productId, PurchaseFailure)> onPurchaseFailed;
};

/// The product catalogue, and buying from it.
class Store {
public:
    static Store& Get();
    virtual ~Store() = default;

    /// Fetches the catalogue, as soon as the store can be reached.
    virtual void Initialize(StoreListener listener) = 0;
    virtual bool IsReady() const = 0;
    /// Null for an unknown id, and until the store is ready. The product lasts as long as the run.
    virtual const Product* FindProductWithId(std::string_view id) const = 0;
    /// Ends in exactly one call of `onPurchaseComplete` or `onPurchaseFailed`.
    virtual void Buy(std::string_view productId, PurchaseKind kind) = 0;
};

}  // namespace henvale
