/*
 * Fills in the parts that the rows share and answers presses that buy nothing. Missing texts are
 * logged and shown as the word null, so a row still appears when its data is incomplete. The
 * refusal widget and the effect components on the pictures and the button are looked up at each
 * use and skipped when absent.
 */
#include "ui/upgrades/UpgradeRow.h"

#include <fmt/format.h>

#include "core/controller/Game.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/effects/TransformBounce.h"
#include "ui/shop/GoToShopPopupDialog.h"
#include "ui/widgets/ButtonSkin.h"
#include "ui/widgets/TapRefusal.h"

namespace henvale {

void UpgradeRow::ShowTexts(std::string_view title, std::string_view description, std::string_view caller) {
    if (title.empty()) {
        const std::string message = fmt::format("ERROR {}: item.type.title was null!", caller);
        Log::Error("{}", message);
        ErrorDialog::Error(message);
    }
    // A missing description is only logged, while a missing title also opens an error dialog.
    if (description.empty()) Log::Error("ERROR {}: item.type.description was null!", caller);
    itemTitle->SetText(title.empty() ? "null" : title);
    itemDescription->SetText(description.empty() ? "null" : description);
}

void UpgradeRow::BounceIcon() {
    for (const Image* picture : {itemIcon, itemShadow}) {
        if (auto* bounce = picture->Object().Get<TransformBounce>()) bounce->BounceOnce();
    }
}

void UpgradeRow::ShowAffordable(bool affordable) {
    if (auto* skin = upgradeButton->Object().Get<ButtonSkin>()) skin->SetMuted(!affordable);
}

void UpgradeRow::OfferShop() {
    // A refusal is the fallback here, so the press gets either the shop popup or the refusal, not
    // both.
    if (Game::State().reachedShop) return GoToShopPopupDialog::Show();
    Refuse();
}

void UpgradeRow::Refuse() {
    if (refusal) refusal->Refuse();
}

}  // namespace henvale
