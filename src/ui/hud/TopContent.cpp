/*
 * Sets the upgrades toggle and the room browser active by the player's progress on each enabling,
 * and lets other code switch single controls.
 */
#include "ui/hud/TopContent.h"

#include "core/controller/Game.h"
#include "farm/play/UpgradesViewToggle.h"
#include "farm/rooms/RoomBrowser.h"

namespace henvale {

void TopContent::OnEnable() {
    upgradesViewToggle->Object().SetActive(Game::State().reachedNestUpgrades);
    roomBrowser->Object().SetActive(Game::State().reachedRoomBrowser);
}

void TopContent::SetUpgradesViewToggleEnabled(bool enabled) {
    upgradesViewToggle->SetEnabled(enabled);
}

void TopContent::SetNestUpgradesMultiplierButtonEnabled(bool enabled) {
    nestUpgradesMultiplierButton->SetActive(enabled);
}

void TopContent::ShowRoomManagerButton(bool show) {
    // The button is optional: without one, the call does nothing.
    if (roomManagerButton) roomManagerButton->SetActive(show);
}

}  // namespace henvale
