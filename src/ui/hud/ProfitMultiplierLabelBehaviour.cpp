/*
 * Polls the economy about ten times a second, in a routine without end, and matches the label, the
 * boost effect and the particles to the current boosts.
 */
#include "ui/hud/ProfitMultiplierLabelBehaviour.h"

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "platform/graphics/Text.h"
#include "ui/effects/EffectController.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/format/Utility.h"

namespace henvale {

namespace {

constexpr float REFRESH_SECONDS = 0.1f;
constexpr float SMALLEST_SHOWN = 1.1f;
/// From here on, the golden trail and the particles of a timed boost outlast it.
constexpr float LASTING_BOOST_LOOK_MULTIPLIER = 2;

}  // namespace

Routine ProfitMultiplierLabelBehaviour::CheckProfitMultiplier() {
    for (;;) {
        Refresh();
        co_await Seconds(REFRESH_SECONDS);
    }
}

void ProfitMultiplierLabelBehaviour::Refresh() {
    const GameEconomy& economy = Game::Economy();
    const float multiplier = economy.CurrentProfitBoostsTotal(false);
    const float rounded = Utility::Round(multiplier, 1);
    const bool shown = rounded >= SMALLEST_SHOWN;
    profitMultiplierPanel->SetActive(shown);
    // The exchange stores the new value and yields the old one, so the text is set only when the
    // rounded number changes.
    if (std::exchange(_shownMultiplier, rounded) != rounded) {
        profitMultiplierText->SetText("x" + StringFormatUtility::Number(rounded));
    }

    const bool boosted = shown && economy.IsAnyTemporaryProfitBoostRunning();
    const bool lasting = shown && multiplier >= LASTING_BOOST_LOOK_MULTIPLIER;
    if (boosted) {
        EffectController::Instance()->OnTemporaryProfitBoostActive();
    } else if (!lasting) {
        // With a lasting multiplier and no timed boost, neither call is made and the effect stays
        // as it was: at x2 it outlives the timed boost, at x1.5 it ends.
        EffectController::Instance()->OnTemporaryProfitBoostInactive();
    }
    // Must be read before SetActive below. Particles that were hidden, as when the farm is not on
    // top, return only with a timed boost.
    const bool lingers = profitBoostParticleObject->IsActiveSelf() && lasting;
    profitBoostParticleObject->SetActive((boosted || lingers) && PlayView::IsOnTop());
}

}  // namespace henvale
