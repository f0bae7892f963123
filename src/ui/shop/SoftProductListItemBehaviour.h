#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class ButtonSkin;
class Image;
class Text;
struct SoftProductData;

/// Shows and sells some hours of profit. The amount follows the farm while the row is seen.
class SoftProductListItemBehaviour final : public Component {
public:
    Handle<Text> rewardLabel;
    Handle<Text> hoursLabel;
    Handle<Text> priceLabel;
    Handle<Image> itemIcon;
    /// Grey while the price is out of reach; a press then still leads to the shop's cash.
    Handle<ButtonSkin> buyButtonSkin;

    void SetItem(const SoftProductData& data);
    void UpdateUI();
    void OnPurchasePressed();

private:
    void FixedUpdate() override { ShowReward(); }

    void ShowReward();

    const SoftProductData* _item = nullptr;
};

}  // namespace henvale
