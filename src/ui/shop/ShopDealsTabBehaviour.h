#pragma once

#include "ui/shop/TabContentBehaviour.h"

namespace henvale {

class IAPListItemBehaviour;
class PackProductListItemBehaviour;

/// Shows the offers that are on now, with whatever is free and ready near the top.
class ShopDealsTabBehaviour final : public TabContentBehaviour {
public:
    Handle<PackProductListItemBehaviour> cheapPackProductListItem;
    Handle<PackProductListItemBehaviour> expensivePackProductListItem;
    Handle<IAPListItemBehaviour> hardCurrencyDealListItem;
    Handle<IAPListItemBehaviour> permanentDoubleDealListItem;
    Handle<SceneObject> dailyGiftItem;
    Handle<SceneObject> spinWheelItem;

    void UpdateContent() override;

private:
    void Start() override;

    void UpdateProductRows();
    void PlaceSpinWheelRow(bool bothPacksShown);
    void PlaceDailyGiftRow();

    int _currentDoubleValueDealIndex = -1;
};

}  // namespace henvale
