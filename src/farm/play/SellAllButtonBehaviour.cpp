/*
 * Keeps the sell button's figure and glow in step with the pile by polling it, and passes presses
 * on to PlayView. The routine runs for the life of the component and tolerates a missing PlayView
 * by retrying more slowly.
 */
#include "farm/play/SellAllButtonBehaviour.h"

#include "core/economy/GameEconomy.h"
#include "farm/play/PlayView.h"
#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "progression/missions/TempMissionOverlay.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/CountingMoneyValueLabel.h"

namespace henvale {

namespace {

constexpr float REFRESH_SECONDS = 0.2f;
constexpr float RETRY_SECONDS = 1;

}  // namespace

void SellAllButtonBehaviour::OnSellAllPressed() {
    if (PlayView* playView = PlayView::Instance()) {
        playView->OnCollectPilePressed(true, false);
    } else {
        Log::Error("PlayView.Instance is null in SellAllButtonBehaviour.OnSellAllPressed");
    }
}

Routine SellAllButtonBehaviour::UpdateTotalValue() {
    for (;;) {
        if (!PlayView::Instance()) {
            static LogOnce noPlayView;
            noPlayView.Warning("SellAllButtonBehaviour UpdateTotalValue PlayView.Instance is null");
            co_await Seconds(RETRY_SECONDS);
            continue;
        }
        MoneyValue value = PlayView::Instance()->CalculateCurrentEggPileValue();
        if (TempMissionOverlay::isAnyMissionOverlayOpen) {
            // With a factor of 2 and a base of 50, a pile worth 100 shows 250. An empty pile shows
            // the base of 50, so the button can glow with nothing in the pile.
            value.amount = value.amount * GameEconomy::missionBaseRewardFactor + GameEconomy::missionBaseValue;
        }
        ShowValue(value);
        co_await Seconds(REFRESH_SECONDS);
    }
}

void SellAllButtonBehaviour::ShowValue(MoneyValue value) {
    totalValueLabel->SetValue(value);
    const bool worthSelling = value.RoundedAmount() > 0;
    // Glow and animation are touched only when the answer changes, not on every poll.
    if (std::exchange(_glowing, worthSelling) == worthSelling) return;
    EffectController::Instance()->SetMaskedGlow(buttonGraphic, worthSelling);
    animator->SetBool("Pulse", worthSelling);
}

}  // namespace henvale
