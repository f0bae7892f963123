#include "ui/shop/GoToShopPopupDialog.h"

#include "ui/shop/ShopDialog.h"
#include "ui/upgrades/UpgradesDialog.h"

namespace henvale {

void GoToShopPopupDialog::OnShopButtonPressed() {
    Hide();
    if (!ShopDialog::IsOpen()) {
        if (UpgradesDialog::IsOpen()) UpgradesDialog::Hide();
        ShopDialog::Show();
    }
    if (ShopDialog* shop = ShopDialog::Instance()) shop->OpenTab(ShopDialog::Tabs::HARD);
}

}  // namespace henvale
