#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;
struct AudioEventData;
struct Product;

/// The local store's checkout: it shows a product over the game, and confirms or cancels its purchase. It belongs to
/// the store and not to the game, so it stays out of the view stack, and the view below it stays on top.
class PurchaseSheet final : public Component {
public:
    using Answer = std::function<void(bool confirmed)>;

    Handle<Image> productIcon;
    Handle<Text> productTitle;
    Handle<Text> productDescription;
    Handle<Text> productPrice;
    const AudioEventData* openSound = nullptr;
    const AudioEventData* closeSound = nullptr;
    /// Leaves something of the sheet behind as it goes.
    std::function<void()> closeEffect;

    /// Fills a new sheet. Leaving it in any way but `OnConfirmPressed` cancels, and so does a sheet that goes away.
    void Present(const Product& product, Answer answer);

    void OnConfirmPressed() { Close(true); }
    void OnCancelPressed() { Close(false); }

private:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Close(bool confirmed);

    Answer _answer;
};

}  // namespace henvale
