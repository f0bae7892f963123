#include "ui/shop/PurchaseSheet.h"

#include "core/store/PurchaseManager.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/services/Store.h"

namespace henvale {

void PurchaseSheet::Present(const Product& product, Answer answer) {
    Show();
    PurchaseSheet* sheet = Instance();
    if (!sheet) return answer(false);

    sheet->_answer = std::move(answer);
    sheet->productTitle->SetText(product.title);
    sheet->productPrice->SetText(product.priceText);
    const IAPProductData* data = PurchaseManager::Instance()->FindProductData(product.id);
    if (data) sheet->productIcon->sprite = data->sprite;
    const std::string payouts = data ? data->GetPayoutString() : "";
    sheet->productDescription->SetText(payouts.empty() ? product.description : payouts);
}

void PurchaseSheet::OnConfirmPressed() {
    _confirmed = true;
    Hide();
}

void PurchaseSheet::OnClosed() {
    if (_answer) _answer(_confirmed);
    DialogView::OnClosed();
}

}  // namespace henvale
