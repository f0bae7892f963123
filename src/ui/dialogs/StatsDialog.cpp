/*
 * Writes the lifetime totals of the game state into the dialog's labels, on opening and again in
 * each Update. The finger trail is off for as long as the dialog is open, so OnOpened and OnClosed
 * must stay a pair.
 */
#include "ui/dialogs/StatsDialog.h"

#include "core/controller/Game.h"
#include "platform/graphics/Text.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void StatsDialog::OnOpened() {
    DialogView::OnOpened();
    EffectController::Instance()->SetTouchTrailsEnabled(false);
    UpdateUI();
}

void StatsDialog::OnClosed() {
    // Without this the trail would stay off after the dialog has gone.
    EffectController::Instance()->SetTouchTrailsEnabled(true);
    DialogView::OnClosed();
}

void StatsDialog::UpdateUI() {
    // Fetched anew in each call, so the labels follow totals that grow while the dialog is open.
    const GameStatistics& totals = Game::State().statistics;
    timePlayed->SetText(StringFormatUtility::AnalogTime(totals.lifetimePlayTime));
    coinEarned->SetText(MoneyValue(Currency::SOFT, totals.lifetimeSoftMoneyEarned).ToString());
    coinSpent->SetText(MoneyValue(Currency::SOFT, totals.lifetimeSoftMoneySpent).ToString());
    greenEarned->SetText(MoneyValue(Currency::HARD, totals.lifetimeHardMoneyEarned).ToString());
    greenSpent->SetText(MoneyValue(Currency::HARD, totals.lifetimeHardMoneySpent).ToString());
    prestigesCount->SetText(std::to_string(totals.lifetimePrestigeResetsUsed));
    eggsCount->SetText(std::to_string(totals.lifetimeEggsSold));
    roastsCount->SetText(std::to_string(totals.lifetimeRoastsSold));
    missionsCount->SetText(std::to_string(totals.lifetimeMissionsCompleted));
}

}  // namespace henvale
