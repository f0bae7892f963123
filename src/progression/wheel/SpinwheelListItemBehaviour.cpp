/*
 * Mirrors the wheel's spin count and refill wait from the game state into one row. It polls on
 * every fixed update and rewrites a label only when the value behind it has changed.
 */
#include "progression/wheel/SpinwheelListItemBehaviour.h"

#include <fmt/core.h>

#include "core/controller/Game.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void SpinwheelListItemBehaviour::OnEnable() {
    // The sentinel matches no real count, so the labels, the glow and the visibility are all set
    // again after the row was off.
    lastSpins = NEVER_SHOWN;
    UpdateUI();
}

void SpinwheelListItemBehaviour::UpdateUI() {
    const GameController& game = Game::Controller();
    const int spins = game.gameState->wheelSpinsLeft;
    if (std::exchange(lastSpins, spins) != spins) {
        refillTimeLeftLabel->Object().SetActive(spins <= 0);
        EffectController::Instance()->SetMaskedGlow(openSpinwheelButton, spins > 0);
        spinsLeftLabel->SetText(fmt::format("{}/{}", spins, game.spinwheelSpinsMax));
    }
    // With spins in hand the refill label is hidden, so its countdown is left alone.
    if (spins > 0) return;

    const TimeSpan refill = game.SpinwheelRefillTimeLeft();
    const auto seconds = static_cast<int>(refill.TotalSeconds());
    if (std::exchange(_lastRefillSeconds, seconds) != seconds) {
        refillTimeLeftLabel->SetText("Refill in " + StringFormatUtility::AnalogTime(refill));
    }
}

}  // namespace henvale
