#pragma once

#include "platform/scene/Template.h"
#include "ui/shop/TabContentBehaviour.h"

namespace henvale {

/// Lists the packs of hours of profit.
class ShopSoftTabBehaviour final : public TabContentBehaviour {
public:
    Template rowTemplate;
    Handle<SceneObject> itemContainer;

private:
    void OnEnable() override;
};

}  // namespace henvale
