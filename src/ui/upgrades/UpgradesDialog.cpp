/*
 * Shows the current upgrades by building the whole list again rather than changing single rows.
 * Opening marks the menu button, turns touch trails off and starts a routine that fills the list
 * at the end of the frame; closing undoes the first two. UpdateList empties the container before
 * it adds rows, and the order in which it adds them is their order as children.
 */
#include "ui/upgrades/UpgradesDialog.h"

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/BottomMenu.h"
#include "ui/upgrades/UpgradeListItemBehaviour.h"
#include "ui/upgrades/UpgradeMultiplierListItemBehaviour.h"

namespace henvale {

void UpgradesDialog::OnOpened() {
    DialogView::OnOpened();
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::UPGRADES, true);
    EffectController::Instance()->SetTouchTrailsEnabled(false);
    StartRoutine(UpdateListAtEndOfFrame());
}

void UpgradesDialog::OnClosed() {
    BottomMenu::SetButtonPressed(BottomMenu::BottomMenuButtons::UPGRADES, false);
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    DialogView::OnClosed();
}

Routine UpgradesDialog::UpdateListAtEndOfFrame() {
    co_await EndOfFrame();
    UpdateList();
}

void UpgradesDialog::UpdateList() {
    for (SceneObject* row : listItemContainer->Children()) row->DestroyImmediate();

    // The row is given the upgrade's address, so the loop binds by reference; with a copy, the
    // pointer would outlive its target.
    for (UpgradeItem& upgrade : Game::Controller().GetAvailableUpgrades()) {
        Instantiate(upgradeRowTemplate, listItemContainer).Get<UpgradeListItemBehaviour>()->SetItem(&upgrade);
    }

    const std::optional<IAPSaveData>& purchases = Game::State().iapSaveData;
    // Without purchase data the upgrade rows made above stay, and only the multipliers are left
    // out.
    if (!purchases) {
        const char* failure = "iapSaveData is null";
        Log::Error("Caught exception in UpgradesView.UpdateList. Stacktrace: {}", failure);
        return ErrorDialog::Error(failure);
    }
    for (const IAPMultiplierData* multiplier : purchases->GetAvailableMultiplierUpgrades()) {
        SceneObject& row = Instantiate(multiplierRowTemplate, listItemContainer);
        row.Get<UpgradeMultiplierListItemBehaviour>()->SetItem(UpgradeMultiplierItem(multiplier));
    }
}

}  // namespace henvale
