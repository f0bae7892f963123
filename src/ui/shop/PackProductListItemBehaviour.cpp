/*
 * Draws one limited-time pack and sells it through PurchaseManager. The row holds only an index
 * and looks the offer up again on every use, so a redraw, a validity check or a purchase works on
 * the current saved offer. Each fixed update redraws the row, which keeps the time left and the
 * offline overlay current.
 */
#include "ui/shop/PackProductListItemBehaviour.h"

#include "core/controller/Game.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void PackProductListItemBehaviour::OnEnable() {
    EffectController::Instance()->StartMaskedGlow(buyButton);
    UpdateUI();
}

void PackProductListItemBehaviour::FixedUpdate() {
    UpdateUI();
}

void PackProductListItemBehaviour::SetItem(const LimitedTimeOffer* item) {
    // Nothing is drawn here; the next fixed update does that.
    _packIndex = item ? std::optional(item->databaseIndex) : std::nullopt;
}

const LimitedTimeOffer* PackProductListItemBehaviour::GetOffer() const {
    GameState* state = Game::StateOrNull();
    // Null without a game state or an index, so callers have to check the result.
    return state && _packIndex ? state->GetLimitedTimeOffer(*_packIndex) : nullptr;
}

void PackProductListItemBehaviour::UpdateUI() {
    const LimitedTimeOffer* offer = GetOffer();
    const IAPProductData* pack = offer ? offer->product() : nullptr;
    // A row whose offer is gone keeps its last contents; hiding it is up to whoever asks
    // IsPackValidAndReadyForStore.
    if (!pack) return;
    const bool offline = !PurchaseManager::storeIsReadyAndInitialized;
    if (offlineOverlay) offlineOverlay->SetActive(offline);
    if (offline) return;

    packTitleLabel->SetText(pack->GetTitle());
    packValidTimeLeftLabel->SetText(StringFormatUtility::AnalogTime(offer->ValidTimeLeft()));
    packPriceLabel->SetText(pack->GetCurrentPriceString());
    packPayoutsLabel->SetText(pack->GetPayoutString());
    if (pack->sprite) packIcon->sprite = pack->sprite;
}

bool PackProductListItemBehaviour::IsPackValidAndReadyForStore() const {
    const LimitedTimeOffer* offer = GetOffer();
    // Exactly zero time left already counts as over.
    return offer && offer->IsOfferCurrentlyRunning() && offer->product() && offer->ValidTimeLeft() > TimeSpan::Zero();
}

void PackProductListItemBehaviour::OnPurchasePressed() {
    if (Game::Controller().UiTabsOnCooldown()) return;
    const LimitedTimeOffer* offer = GetOffer();
    if (!offer) return Log::Error("offer not defined!");
    if (!offer->product()) return Log::Error("product not defined!");
    PurchaseManager::Instance()->Buy(*offer->product());
}

}  // namespace henvale
