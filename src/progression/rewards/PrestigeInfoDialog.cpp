/*
 * Keeps the two coin amounts and the choice of button current while the dialog is open, and starts
 * an unboosted reset on the first press. That press also stops the updates and locks the back
 * button until the next opening.
 */
#include "progression/rewards/PrestigeInfoDialog.h"

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"

namespace henvale {

void PrestigeInfoDialog::OnOpened() {
    DialogView::OnOpened();
    disableBackButton = false;
    _prestigePressed = false;
    Game::Controller().SetPrestigeMenuVisited();
    // Comes after the flag is cleared, as `Update` returns at once while a press is pending.
    Update();
}

void PrestigeInfoDialog::Update() {
    if (_prestigePressed) return;
    const GameController& game = Game::Controller();
    const MoneyValue held = game.GetPrestigeMoneyAmount();
    const MoneyValue gain = GameEconomy::GetPrestigeMoneyGainedAmount();
    // The exchange stores the new amount and compares the old one, so the text is set only on a
    // change. The optionals start empty, which makes the first pass write both labels.
    if (std::exchange(_shownHeld, held) != held) currentAmtText->SetText(held.ToString());
    if (std::exchange(_shownGain, gain) != gain) gainedAmtText->SetText(gain.ToString());

    const bool available = game.PrestigeAvailable();
    resetButton->SetActive(available);
    continueButton->SetActive(!available);
}

void PrestigeInfoDialog::OnPrestigePressed() {
    if (std::exchange(_prestigePressed, true)) {
        return Log::Warning("PrestigeInfoDialog.OnPrestigePressed: _prestigePressed already true.");
    }
    disableBackButton = true;
    Game::Controller().StartPrestigeReset(/*boosted=*/false);
}

}  // namespace henvale
