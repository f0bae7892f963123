/*
 * Copies the ad boost's state to the top bar every frame, touching the animator and the timer text
 * only when the shown value has changed. A press opens the start dialog.
 */
#include "progression/boosts/AdBoostPanelBehaviour.h"

#include "core/controller/Game.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Text.h"
#include "progression/boosts/AdBoostStartDialog.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/hud/TopMenu.h"

namespace henvale {

void AdBoostPanelBehaviour::Update() {
    const GameState* state = Game::StateOrNull();
    if (!state) return;
    const bool enabled = state->isAdBoostEnabled;
    if (std::exchange(_shownEnabled, enabled) != enabled) adButtonAnim->SetBool(BOOST_ENABLED, enabled);

    const TimeSpan left = Game::Controller().AdBoostTimeLeft();
    // The cast drops the fraction, so 59.9 and 59.2 both count as 59 and the text is set once a
    // second. The field starts at -1, so 0 is written too.
    const auto seconds = static_cast<int>(left.TotalSeconds());
    if (std::exchange(_shownSeconds, seconds) != seconds) timerText->SetText(StringFormatUtility::DigitalTime(left));
}

void AdBoostPanelBehaviour::OnAdBoostButtonPressed() {
    if (!TopMenu::DisableTopMenuButtons()) AdBoostStartDialog::Show();
}

}  // namespace henvale
