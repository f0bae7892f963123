/*
 * Rebuilds the rows from the store's soft products whenever the tab is enabled, after the base
 * class has handled the opening sound.
 */
#include "ui/shop/ShopSoftTabBehaviour.h"

#include "core/store/PurchaseManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/shop/SoftProductListItemBehaviour.h"

namespace henvale {

void ShopSoftTabBehaviour::OnEnable() {
    TabContentBehaviour::OnEnable();
    // Old rows go first, or reopening the tab would list the packs twice.
    for (SceneObject* row : itemContainer->Children()) row->DestroyImmediate();

    const PurchaseManager* store = PurchaseManager::Instance();
    if (!store) return;
    for (const SoftProductData& pack : store->GetSoftProducts()) {
        Instantiate(rowTemplate, itemContainer).Get<SoftProductListItemBehaviour>()->SetItem(pack);
    }
}

}  // namespace henvale
