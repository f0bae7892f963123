/*
 * Opening skips the sale when there is no game controller, and changes the text only if the label
 * exists and a mission overlay is open.
 */
#include "ui/dialogs/ExitGameDialog.h"

#include "core/controller/Game.h"
#include "platform/graphics/Text.h"
#include "progression/missions/TempMissionOverlay.h"

namespace henvale {

void ExitGameDialog::OnOpened() {
    DialogView::OnOpened();
    if (GameController* game = GameController::InstanceOrNull()) game->SellEggPileQuietly();
    if (message && TempMissionOverlay::isAnyMissionOverlayOpen) message->SetText(missionMessage);
}

void ExitGameDialog::OnExitGamePressed() {
    Game::Controller().OnExitGame();
}

}  // namespace henvale
