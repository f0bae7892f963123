#pragma once

namespace henvale {

class SceneObject;

// Dialogs
void BuildShopDialog(SceneObject& root);
void BuildGoToShopPopupDialog(SceneObject& root);
void BuildIAPCollectDialog(SceneObject& root);
void BuildUpgradesDialog(SceneObject& root);
void BuildAdBoostStartDialog(SceneObject& root);
void BuildTimedGiftDialog(SceneObject& root);

// On the play screen. Each dresses the object that it is given.
void BuildAdBoostPanel(SceneObject& panel);
void BuildTimedGiftItem(SceneObject& item);
void BuildStarterPackItem(SceneObject& item);
void BuildEggCookerItem(SceneObject& item);
void BuildIAPOfferItem(SceneObject& item);

/// The local store's checkout, which is none of the game's dialogs.
void BuildPurchaseSheet(SceneObject& root);
/// Has the local store confirm its purchases on the purchase sheet, for the rest of the run.
void InstallPurchaseSheet();

}  // namespace henvale
