#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;
struct IAPProductData;

/// Shows and sells one real-money product: a cash bundle or a permanent profit boost.
class IAPListItemBehaviour : public Component {
public:
    Handle<Image> itemIcon;
    Handle<Image> itemIconCopy;  ///< Optional.
    Handle<Text> itemTitle;
    Handle<Text> itemPrice;
    Handle<Text> itemDescription;
    Handle<SceneObject> mostPopularLabel;
    Handle<SceneObject> bestValueLabel;
    Handle<SceneObject> doubleValueLabel;
    Handle<Image> priceButtonImage;
    Handle<SceneObject> offlineOverlay;
    /// For a row outside the bundles' tab, which has to watch the store for itself.
    bool useSeparateOfflineOverlay = false;
    bool alwaysActivatePriceButtonGlow = false;

    void SetItem(const IAPProductData* data);
    void UpdateUI();
    void SetPriceButtonGlow(bool enable);
    void CheckStoreConnection();
    virtual void OnPurchasePressed();

private:
    void OnEnable() override;
    void Update() override;

    void ShowProduct();
    void ShowBadges(bool mostPopular, bool doubleValue);

    const IAPProductData* _item = nullptr;
    double lastCheck = -999;
    bool priceButtonGlowActive = false;
};

}  // namespace henvale
