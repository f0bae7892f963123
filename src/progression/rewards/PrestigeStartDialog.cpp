/*
 * Offers two ways into the same prestige reset. The plain button starts it directly, while the
 * boost button requests a video and the reset follows in `OnAdFinished`. Both buttons share one
 * pressed flag, which is released by a new opening, a failed video or the end of the cooldown.
 */
#include "progression/rewards/PrestigeStartDialog.h"

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "services/ads/AdManager.h"

namespace henvale {

void PrestigeStartDialog::OnOpened() {
    DialogView::OnOpened();
    BUTTON_COOLDOWN_IN_SECONDS = 1;
    AllowPresses();
    Update();
}

void PrestigeStartDialog::Update() {
    const MoneyValue gain = GameEconomy::GetPrestigeMoneyGainedAmount();
    const MoneyValue boosted = GameEconomy::GetPrestigeMoneyGainedAmountIfBoosted();
    // One stored amount serves both labels, so they change together and only when the gain does.
    if (std::exchange(_shownGain, gain) != gain) {
        gainedAmtText1->SetText("Claim " + gain.ToString());
        gainedAmtText2->SetText(gain.ToString());
    }
    if (std::exchange(_shownBoostedGain, boosted) != boosted) boostedAmtText->SetText("Claim " + boosted.ToString());
}

// The first press wins and locks the back button until `AllowPresses`. The cooldown is started for
// a refused press too.
bool PrestigeStartDialog::TakePress(const char* handlerName) {
    StartButtonCooldown();
    if (std::exchange(_prestigeButtonPressed, true)) {
        Log::Warning("{} already pressed.", handlerName);
        return false;
    }
    disableBackButton = true;
    return true;
}

void PrestigeStartDialog::AllowPresses() {
    disableBackButton = false;
    _prestigeButtonPressed = false;
}

void PrestigeStartDialog::OnPrestigeStartPressed() {
    if (TakePress("OnPrestigeStartPressed")) Game::Controller().StartPrestigeReset(/*boosted=*/false);
}

void PrestigeStartDialog::OnPrestigeBoostPressed() {
    if (TakePress("OnPrestigeBoostPressed")) AdManager::Instance()->RequestVideoAd(AdPlacement::PRESTIGE_BOOST);
}

// Does not go through `TakePress`, because the press was already taken when the video was
// requested.
void PrestigeStartDialog::OnAdFinished() {
    Log::Warning("- prestige boost ad finished, give a boosted prestige");
    Game::Controller().StartPrestigeReset(/*boosted=*/true);
}

}  // namespace henvale
