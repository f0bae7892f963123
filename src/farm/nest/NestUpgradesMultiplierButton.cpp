/*
 * Steps through the upgrade multipliers and shows the chosen one. The choice is kept as an index
 * in the game state, while the multiplier itself goes into the shared
 * `ItemSlot::UPGRADE_LEVEL_INCREMENT`, from which the label is written. Enabling the button
 * restores that shared value from the index, and a click moves the index on.
 */
#include "farm/nest/NestUpgradesMultiplierButton.h"

#include <fmt/format.h>

#include "core/controller/Game.h"
#include "core/records/ItemSlot.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "platform/math/Math.h"

namespace henvale {
namespace {

// The game state has its own count of the steps, so adding one to the list alone stops the build.
static_assert(Count(NestUpgradesMultiplierButton::MULTIPLIER_LEVELS) == GameState::NEST_UPGRADE_MULTIPLIER_COUNT);

GameState* StateFor(std::string_view method) {
    GameState* state = Game::StateOrNull();
    if (!state) {
        Log::Error(
            "NestUpgradesMultiplierButton.{}: GameController.Instance == null || GameController.Instance.gameState == "
            "null",
            method);
    }
    return state;
}

}  // namespace

void NestUpgradesMultiplierButton::OnEnable() {
    const GameState* state = StateFor("OnEnable");
    if (!state) return;
    ItemSlot::UPGRADE_LEVEL_INCREMENT = GetCurrentMultiplier(state->nestUpgradeMultiplierIndex);
    UpdateMultiplierText();
}

void NestUpgradesMultiplierButton::UpgradeMultiplierButtonOnClick() {
    GameState* state = StateFor("UpgradeMultiplierButtonOnClick");
    if (!state) return;
    int& index = state->nestUpgradeMultiplierIndex;
    // Goes 1x, 5x, 25x and back to 1x; an index past the end also returns to the first.
    index = index < Count(MULTIPLIER_LEVELS) - 1 ? index + 1 : 0;
    // Stored before the nests and the label are refreshed, so that neither refresh comes ahead of
    // the new value.
    ItemSlot::UPGRADE_LEVEL_INCREMENT = GetCurrentMultiplier(index);
    if (PlayView* playView = PlayView::Instance()) playView->UpdateCurrentRoomItemSlotsUI();
    UpdateMultiplierText();
}

int NestUpgradesMultiplierButton::GetCurrentMultiplier(int index) {
    return MULTIPLIER_LEVELS[IsValidIndex(MULTIPLIER_LEVELS, index) ? index : 0];
}

void NestUpgradesMultiplierButton::UpdateMultiplierText() {
    multiplierText->SetText(fmt::format("{}x", *ItemSlot::UPGRADE_LEVEL_INCREMENT));
}

}  // namespace henvale
