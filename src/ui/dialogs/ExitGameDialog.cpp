#include "ui/dialogs/ExitGameDialog.h"

#include "core/controller/Game.h"

namespace henvale {

void ExitGameDialog::OnOpened() {
    DialogView::OnOpened();
    if (GameController* game = GameController::InstanceOrNull()) game->SellEggPileQuietly();
}

void ExitGameDialog::OnExitGamePressed() {
    Game::Controller().OnExitGame();
}

}  // namespace henvale
