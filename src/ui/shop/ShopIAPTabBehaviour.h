#pragma once

#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"
#include "ui/shop/TabContentBehaviour.h"

namespace henvale {

/// Lists the cash bundles, as soon as the store is ready.
class ShopIAPTabBehaviour final : public TabContentBehaviour, public SingleInstance<ShopIAPTabBehaviour> {
public:
    Template rowTemplate;
    Handle<SceneObject> itemContainer;
    /// Stands in for the list while the store is not ready.
    Handle<SceneObject> loadOverlay;
    float checkFreq = 1;

    /// Today's double-value bundle takes the place of its plain twin. Always true.
    bool UpdateList();

private:
    void Awake() override { ClaimInstance(); }
    void Start() override;
    void Update() override;

    void CheckStoreConnection();
    void SetStoreVisible(bool visible);

    double lastCheck = 0;
    bool _storeConnected = false;
    bool _storeVisible = false;
    bool _listInited = false;
};

}  // namespace henvale
