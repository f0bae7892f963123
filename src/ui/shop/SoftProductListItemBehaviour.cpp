/*
 * Fills a row from one product and handles its purchase. SetItem draws the whole row, while
 * ShowReward runs again at each physics step to refresh the reward and the look of the button. A
 * press buys and saves, or opens the shop dialog when the price is out of reach.
 */
#include "ui/shop/SoftProductListItemBehaviour.h"

#include "core/controller/Game.h"
#include "core/store/SoftProductData.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/shop/GoToShopPopupDialog.h"
#include "ui/widgets/ButtonSkin.h"

namespace henvale {

void SoftProductListItemBehaviour::SetItem(const SoftProductData& data) {
    // Keeps only a pointer, so the product must outlive the row's use of it.
    _item = &data;
    UpdateUI();
}

void SoftProductListItemBehaviour::UpdateUI() {
    if (!_item) return;
    hoursLabel->SetText(StringFormatUtility::Number(_item->hoursOfProfit) + "h of profits!");
    priceLabel->SetText(_item->basePrice.ToString());
    if (_item->icon) itemIcon->sprite = _item->icon;
    ShowReward();
}

void SoftProductListItemBehaviour::ShowReward() {
    if (!_item) return;
    rewardLabel->SetText(_item->GetProfitsEarned().ToString());
    if (buyButtonSkin) buyButtonSkin->SetMuted(!Game::Controller().CanAfford(_item->basePrice));
}

void SoftProductListItemBehaviour::OnPurchasePressed() {
    if (!_item) return;
    // Asked afresh, since the button's look may be a physics step old.
    if (Game::Controller().CanAfford(_item->basePrice)) {
        Game::Controller().OnPurchasedShopProductItem(*_item);
        Game::Controller().SaveGameState();
    } else {
        GoToShopPopupDialog::Show();
    }
}

}  // namespace henvale
