/*
 * Shows the exit dialog only when no tutorial is running and a controller exists whose state has
 * the start tutorial complete; otherwise the request is just logged.
 */
#include "ui/views/TopLevelView.h"

#include "core/controller/GameController.h"
#include "core/records/GameState.h"
#include "platform/device/Log.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/dialogs/ExitGameDialog.h"

namespace henvale {

void AskToExitGame() {
    const GameController* controller = GameController::InstanceOrNull();
    if (!QuestManager::tutorialRunning && controller && controller->gameState->startTutorialComplete) {
        ExitGameDialog::Show();
    } else {
        Log::Warning("Tried to show ExitGameDialog during tutorial.");
    }
}

}  // namespace henvale
