#include "ui/shop/PurchaseSheet.h"

#include "core/store/PurchaseManager.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Store.h"
#include "progression/tutorial/TutorialStepOverlay.h"
#include "ui/audio/AudioController.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

/// The sheet answers the back key itself, so that the dialog below stays open.
void TakeBackKey(bool take) {
    if (ViewManager* views = ViewManager::Instance()) views->disableBackButton = take || TutorialStepOverlay::IsOpen();
}

}  // namespace

void PurchaseSheet::Present(const Product& product, Answer answer) {
    _answer = std::move(answer);
    productTitle->SetText(product.title);
    productPrice->SetText(product.priceText);
    const IAPProductData* data = PurchaseManager::Instance()->FindProductData(product.id);
    if (data) productIcon->sprite = data->sprite;
    const std::string payouts = data ? data->GetPayoutString() : "";
    productDescription->SetText(payouts.empty() ? product.description : payouts);
    TakeBackKey(true);
    PlaySound(openSound);
}

void PurchaseSheet::Update() {
    if (Input::BackPressed()) OnCancelPressed();
}

// The tutorial may free the back key as its step ends under the sheet.
void PurchaseSheet::LateUpdate() {
    if (!Object().IsBeingDestroyed()) TakeBackKey(true);
}

void PurchaseSheet::Close(bool confirmed) {
    if (Object().IsBeingDestroyed()) return;
    PlaySound(closeSound);
    if (closeEffect) closeEffect();
    Object().Destroy();
    if (_answer) std::exchange(_answer, nullptr)(confirmed);
}

// The view manager reads the back key in this frame too, and must not see it free before the frame ends.
void PurchaseSheet::OnDestroy() {
    TakeBackKey(false);
}

}  // namespace henvale
