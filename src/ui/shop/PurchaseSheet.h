#pragma once

#include <functional>

#include "ui/views/DialogView.h"

namespace henvale {

class Image;
class Text;
struct Product;

/// The local store's checkout: it shows a product, and confirms or cancels its purchase.
class PurchaseSheet final : public DialogView<PurchaseSheet> {
public:
    using Answer = std::function<void(bool confirmed)>;

    Handle<Image> productIcon;
    Handle<Text> productTitle;
    Handle<Text> productDescription;
    Handle<Text> productPrice;

    /// Opens the sheet. Closing it in any way but `OnConfirmPressed` cancels.
    static void Present(const Product& product, Answer answer);

    void OnConfirmPressed();
    void OnClosed() override;

private:
    Answer _answer;
    bool _confirmed = false;
};

}  // namespace henvale
