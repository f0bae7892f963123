/*
 * Words itself for a player inside or outside the shop, and leads to the cash tab either way.
 */
#include "ui/shop/GoToShopPopupDialog.h"

#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "ui/shop/ShopDialog.h"
#include "ui/upgrades/UpgradesDialog.h"

namespace henvale {

void GoToShopPopupDialog::OnOpened() {
    DialogView::OnOpened();
    const Words& words = ShopDialog::IsOpen() ? insideTheShop : outsideTheShop;
    if (adviceText) adviceText->SetText(words.advice);
    if (buttonLabel) buttonLabel->SetText(words.button);
    if (buttonIcon) buttonIcon->sprite = words.icon;
}

void GoToShopPopupDialog::OnShopButtonPressed() {
    Hide();
    if (!ShopDialog::IsOpen()) {
        if (UpgradesDialog::IsOpen()) UpgradesDialog::Hide();
        ShopDialog::Show();
    }
    // Runs for a shop that was already open as well, and moves a newly shown one off the tab it
    // last used.
    if (ShopDialog* shop = ShopDialog::Instance()) shop->OpenTab(ShopDialog::Tabs::HARD);
}

}  // namespace henvale
