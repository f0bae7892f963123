#pragma once

#include <string>

#include "platform/graphics/Sprite.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Image;
class Text;

/// Offers a player who cannot afford something the way to the cash bundles.
class GoToShopPopupDialog final : public DialogView<GoToShopPopupDialog> {
public:
    /// What the dialog says, and what its button says it does.
    struct Words {
        std::string advice;
        std::string button;
        Sprite icon;
    };

    Handle<Text> adviceText;
    Handle<Text> buttonLabel;
    Handle<Image> buttonIcon;
    /// Over the farm the button leads into the shop; in the shop, only over to its cash tab.
    Words outsideTheShop;
    Words insideTheShop;

    void OnOpened() override;
    void OnShopButtonPressed();
};

}  // namespace henvale
