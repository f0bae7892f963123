#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace henvale {

class BlockBarBehaviour;
class Button;
class Image;
class TapRefusal;
class Text;

/// What both kinds of row in the upgrades dialog are made of.
class UpgradeRow : public Component {
public:
    Handle<BlockBarBehaviour> blockBar;  ///< Optional.
    Handle<Text> itemTitle;
    Handle<Text> itemDescription;
    Handle<Text> itemPrice;
    Handle<Image> itemIcon;
    Handle<Image> itemShadow;
    Handle<Button> upgradeButton;
    Handle<SceneObject> itemLevelPanel;
    Handle<Text> itemLevelText;
    /// Says no to a press that buys nothing; optional.
    Handle<TapRefusal> refusal;
    bool showItemLevel = true;

protected:
    /// An empty text is reported in the name of `caller`.
    void ShowTexts(std::string_view title, std::string_view description, std::string_view caller);
    void BounceIcon();
    /// Greys the buy button while it stays pressable.
    void ShowAffordable(bool affordable);
    /// Only a player who has been shown the shop is sent there; anyone else is told no.
    void OfferShop();
    void Refuse();
};

}  // namespace henvale
