/*
 * Cycles the gift between asleep and on offer. A countdown hides it and sleeps, `SleepMore` may
 * prolong the sleep, and then `ShowGift` starts a timer whose callback begins the next countdown.
 * `_sleeping` keeps two sleeps from overlapping.
 */
#include "progression/boosts/TimedGiftListItemBehaviour.h"

#include "core/controller/Game.h"
#include "platform/controls/Button.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "progression/boosts/TimedGiftDialog.h"
#include "progression/tasks/TaskManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/offers/LeftMenu.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

namespace {

constexpr float EXTRA_SLEEP_TIME = 20;
constexpr float FALLBACK_SLEEP_TIME = 180;
constexpr int MIN_CHICKENS = 4;

}  // namespace

void TimedGiftListItemBehaviour::StartNewGiftCountdown() {
    ShowGift(false);
    StartRoutine(SleepAndShowGift(GameEconomy::timedGiftCooldown));
}

void TimedGiftListItemBehaviour::OverrideTimer(float sleepTime) {
    // A sleep still in progress would hold `_sleeping`, and the new routine would then end at once
    // with a warning.
    StopAllRoutines();
    StartRoutine(SleepAndShowGift(sleepTime));
}

Routine TimedGiftListItemBehaviour::SleepAndShowGift(float sleepTime) {
    if (_sleeping) {
        Log::Warning("TimedGiftListItemBehaviour.SleepAndShowGift: already sleeping");
        co_return;
    }
    // Lives in the routine's frame, so the flag covers the waits below as well.
    const ScopedFlag sleeping(_sleeping);
    if (GameController::InstanceOrNull()) {
        co_await Seconds(sleepTime);
        while (SleepMore()) co_await Seconds(EXTRA_SLEEP_TIME);
    } else {
        Log::Error("ERROR. SleepAndShowGift: GameController or economy null. Using default value.");
        co_await Seconds(FALLBACK_SLEEP_TIME);
    }
    ShowGift(true);
}

// A missing state or task manager doesn't hold the gift back. With 3 chickens it sleeps on, while
// with 4 the video decides.
bool TimedGiftListItemBehaviour::SleepMore() {
    if (const GameState* state = Game::StateOrNull(); state && !state->reachedRoomBrowser) return true;
    if (const TaskManager* tasks = TaskManager::Instance(); tasks && tasks->CountChickens() < MIN_CHICKENS) return true;
    return !AdManager::IsVideoAdReady();
}

void TimedGiftListItemBehaviour::ShowGift(bool show) {
    Object().Get<Button>()->interactable = show;
    giftImageObject->SetActive(show);
    HideParticles(!show);
    // The particle check must end with the gift, or its next pass could turn the particles back
    // on.
    if (!show) return StopRoutine(_particleCheck);

    genericTimer->methodAfterTimerRunsOut = Bind(*this, &TimedGiftListItemBehaviour::StartNewGiftCountdown);
    genericTimer->StartTimer("", giftAliveTime, false, true, Object().name);
    if (!_particleCheck.IsRunning()) _particleCheck = StartRoutine(CheckParticleDisableStatus());
}

Routine TimedGiftListItemBehaviour::CheckParticleDisableStatus() {
    while (true) {
        HideParticles(!LeftMenu::MayShowParticles());
        co_await Seconds(LeftMenu::PARTICLE_CHECK_INTERVAL);
    }
}

void TimedGiftListItemBehaviour::HideParticles(bool hide) {
    particleObject->SetActive(!hide);
}

void TimedGiftListItemBehaviour::OnCollectPressed() {
    AnalyticsManager::LeftMenuItemClickedEvent(Object().name);
    // The offer's timer is ended before the dialog opens, so it doesn't run on behind it.
    genericTimer->FinishTimerRightAway();
    TimedGiftDialog::Show();
}

}  // namespace henvale
