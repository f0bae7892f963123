/*
 * Lists the cash bundles and swaps the list for a loading overlay while the store is away. The
 * connection is checked on start and then each time checkFreq has passed. The rows are built at
 * the first check that finds the store ready, and later changes only show or hide them.
 */
#include "ui/shop/ShopIAPTabBehaviour.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/store/PurchaseManager.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/shop/IAPListItemBehaviour.h"

namespace henvale {

void ShopIAPTabBehaviour::Start() {
    CheckStoreConnection();
    if (_storeConnected) UpdateList();
    SetStoreVisible(_storeConnected);
}

void ShopIAPTabBehaviour::Update() {
    if (Time::Now() - lastCheck < checkFreq) return;
    CheckStoreConnection();
    if (_storeConnected && !_listInited) UpdateList();
    if (_storeVisible != _storeConnected) SetStoreVisible(_storeConnected);
}

void ShopIAPTabBehaviour::CheckStoreConnection() {
    lastCheck = Time::Now();
    // Without a manager the last known state stays.
    if (!PurchaseManager::Instance()) return Log::Error("PurchaseManager.instance == null");
    _storeConnected = PurchaseManager::storeIsReadyAndInitialized;
}

void ShopIAPTabBehaviour::SetStoreVisible(bool visible) {
    _storeVisible = visible;
    itemContainer->SetActive(visible);
    loadOverlay->SetActive(!visible);
}

bool ShopIAPTabBehaviour::UpdateList() {
    _listInited = true;
    // Inactive rows have to be found too, or they would stay in the list beside the new ones.
    for (const auto* row : itemContainer->GetAllInChildren<IAPListItemBehaviour>(Include::INACTIVE)) {
        row->Object().DestroyImmediate();
    }

    const PurchaseManager& store = *PurchaseManager::Instance();
    const int dealIndex = Game::State().iapSaveData.value().GetNextSpecialHardProductIndex();
    const IAPProductData* deal = RowAt(store.GetSpecialDoubleHardProducts(), dealIndex);
    for (const IAPProductData& bundle : store.GetConsumableIAPProducts()) {
        if (auto* row = Instantiate(rowTemplate, itemContainer).Get<IAPListItemBehaviour>()) {
            // With a deal index of 2, the bundle whose databaseIndex is 2 gives way to the deal,
            // and the other bundles show as themselves.
            row->SetItem(deal && bundle.databaseIndex == dealIndex ? deal : &bundle);
        } else {
            Log::Error("ShopIAPTabBehaviour.UpdateList: iapItem null");
        }
    }
    return true;
}

}  // namespace henvale
