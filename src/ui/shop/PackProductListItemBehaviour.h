#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;
struct LimitedTimeOffer;

/// Shows and sells one limited-time pack, with the time that is left.
class PackProductListItemBehaviour : public Component {
public:
    Handle<Text> packTitleLabel;
    Handle<Text> packValidTimeLeftLabel;
    Handle<Text> packPayoutsLabel;
    Handle<Text> packPriceLabel;
    Handle<Image> buyButton;
    Handle<Image> packIcon;
    Handle<SceneObject> offlineOverlay;

    /// Null for no offer.
    void SetItem(const LimitedTimeOffer* item);
    const LimitedTimeOffer* GetOffer() const;
    void UpdateUI();
    virtual bool IsPackValidAndReadyForStore() const;
    void OnPurchasePressed();

private:
    void OnEnable() override;
    void FixedUpdate() override;

    /// The saved offers move when their list grows, so the row keeps the pack's index instead.
    std::optional<int> _packIndex;
};

}  // namespace henvale
