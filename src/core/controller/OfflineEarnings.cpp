/*
 * Works out what the chickens earned while the player was away and either credits it at once or
 * offers it in a dialog. HandleOfflineEarnings takes the time away, checks the cooldown, values
 * the time with CalculateIdleProfits and picks the way of payment. In the dialog case the amount
 * waits in softCurrencyEarnedSinceLastPlay, with _offlineEarningsUncollected set, until
 * GetOfflineEarningsAsReward takes it. CountDownCheatPreventionCooldowns serves the daily gift as
 * well, and CheckChickenSleepingStatuses puts to sleep the chickens left alone too long.
 */
#include <cmath>

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/records/RewardItem.h"
#include "core/records/Saturate.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/rooms/RoomBrowser.h"
#include "platform/device/Log.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace henvale {

namespace {

constexpr double MIN_SECONDS_AFTER_RESTART = 5;
constexpr double MIN_SECONDS_IN_BACKGROUND = 10;
constexpr double MIN_SECONDS_IN_BACKGROUND_FOR_DIALOG = 120;
/// Up to this much is not worth paying.
constexpr float NEGLIGIBLE_EARNINGS = 10;
constexpr float MIN_EARNINGS_FOR_DIALOG = 25;

/// On a restart, asking also resumes a saved tutorial line.
bool IsTutorialPending(bool wasGamePaused) {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return true;
    if (wasGamePaused) return QuestManager::tutorialRunning;
    return quests->CheckForNextTutorialStep(nullptr, /*calledOnStartup=*/true);
}

void PutToSleep(const ItemSlot& slot, ChickItem& chicken) {
    // With a behaviour present the change goes through it; without one, the saved state is written
    // directly, and a sleeping chicken must not stay marked as processing.
    if (slot.itemSlotBehaviour) {
        slot.itemSlotBehaviour->SetSleeping(true);
    } else {
        chicken.state.sleeping = true;
        chicken.state.processing = false;
    }
}

}  // namespace

// After a restart this is the difference of two clock readings, so it turns negative when the
// clock has been set back.
TimeSpan GameController::TimeAway(bool wasGamePaused) const {
    return wasGamePaused ? TimePassedSinceLastPause() : DateTime::Now() - gameState->lastPlayTime;
}

void GameController::HandleOfflineEarnings(bool wasGamePaused) {
    // The time away has to be counted off first, or a cooldown that ended during it would still
    // block the payment.
    CountDownCheatPreventionCooldowns();
    const TimeSpan away = TimeAway(wasGamePaused);
    const double seconds = away.TotalSeconds();
    if (wasGamePaused && seconds < MIN_SECONDS_IN_BACKGROUND) return;

    // The cooldown keeps a player from cashing in by moving the clock and returning, over and over.
    if (gameState->cheatPrevention.OfflineEarningsOnCooldown()) {
        if (!_offlineEarningsDialogOnCooldown) {
            Log::Warning(
                "GameController.HandleOfflineEarnings: Restarting cooldown counter without offline earnings given to "
                "prevent cheating.");
            StartOfflineEarningsCooldown();
        }
        return;
    }
    StartOfflineEarningsCooldown();

    // Asked here rather than where the answer is used, because on a restart the asking resumes the
    // tutorial, and the returns below would skip it.
    const bool tutorialPending = IsTutorialPending(wasGamePaused);
    if (seconds < 0) {
        Log::Error("GameController.HandleOfflineEarnings: timePassedSinceLastPlay < 0. wasGamePaused: {}",
                   wasGamePaused ? "True" : "False");
    }
    if (*controlState == ControlState::LOAD_PRESTIGE) return;

    // Not a plain query: with sleep effects on it also spends the extra awake seconds that a quest
    // reward gave, so it should run once per return.
    const MoneyValue earned = CalculateIdleProfits(away, /*ignoreSleepEffects=*/false, /*ignoreProfitBoost=*/false);
    if (_offlineEarningsUncollected) {
        // The dialog of the last return is still open.
        softCurrencyEarnedSinceLastPlay.amount += earned.amount;
        return;
    }
    softCurrencyEarnedSinceLastPlay = earned;
    if (seconds < MIN_SECONDS_AFTER_RESTART) {
        Log::Warning("No offline earnings due to very recent lastPlayTime");
        return;
    }
    if (earned.amount <= NEGLIGIBLE_EARNINGS) {
        if (!wasGamePaused && !firstPlaySession) Log::Warning("Not giving offline earnings due to <= 10 coin amount.");
        return;
    }

    const bool briefly = wasGamePaused && seconds < MIN_SECONDS_IN_BACKGROUND_FOR_DIALOG;
    // A mission's clock would run on behind the dialog.
    const bool busy = tutorialPending || TempMissionOverlay::isAnyMissionOverlayOpen || CollectRewardDialog::IsOpen();
    // A sum of 12 is credited without a dialog, and so is one of 500 after 60 seconds in the
    // background. After 300 seconds those 500 open the dialog, unless something else is going on.
    if (busy || briefly || earned.amount < MIN_EARNINGS_FOR_DIALOG) {
        CreditOfflineEarnings(earned);
    } else {
        // Set before the dialog opens, so that a further return adds to the waiting sum: 40
        // waiting and 15 new make 55 to collect.
        _offlineEarningsUncollected = true;
        OfflineEarningsDialog::Show();
    }
}

void GameController::CreditOfflineEarnings(MoneyValue earnings) {
    AddMoney(earnings);
    AnalyticsManager::LogGainSoftCurrencyEvent(earnings.amount, "OfflineEarnings");
}

void GameController::StartOfflineEarningsCooldown() {
    CountDownCheatPreventionCooldowns();
    gameState->cheatPrevention.ResetOfflineEarningsCooldown();
    // A countdown still asleep in its last second sees the reset cooldown when it wakes and goes
    // on, so a second one is not needed.
    if (!_offlineEarningsDialogOnCooldown) StartRoutine(OfflineEarningsCooldown());
}

// Only keeps the saved seconds fresh for the autosave: the clock decides when the cooldown is over.
Routine GameController::OfflineEarningsCooldown() {
    const ScopedFlag running(_offlineEarningsDialogOnCooldown);
    while (gameState->cheatPrevention.OfflineEarningsOnCooldown()) {
        co_await Seconds(1);
        CountDownCheatPreventionCooldowns();
    }
}

void GameController::CountDownCheatPreventionCooldowns() {
    const DateTime now = DateTime::UtcNow();
    const auto seconds = static_cast<float>((now - _cooldownsCountedAt).TotalSeconds());
    if (seconds > 0) {
        gameState->cheatPrevention.UpdateOfflineEarningsCooldown(seconds);
        gameState->cheatPrevention.UpdateDailyGiftCooldown(seconds);
    }
    // Moved on even when the clock went back. Nothing is deducted then, but counting resumes from
    // the new time; with the old mark, an hour set back would stop the cooldowns for an hour.
    _cooldownsCountedAt = now;
}

MoneyValue GameController::CalculateIdleProfits(TimeSpan duration, bool ignoreSleepEffects, bool ignoreProfitBoost) {
    std::optional<DailyQuestSaveData>& quests = gameState->dailyQuestData;
    const float extraAwakeSeconds = quests ? quests->questRewardChickenAwakeSecondsLeft : 0;
    float& extraSecondsUsed = ChickItem::EXTRA_AWAKE_SECONDS_USED_FOR_OFFLINE_EARNINGS;
    // A static total, cleared here and read after the loop, which carries the seconds used out of
    // the chickens' simulations.
    if (!ignoreSleepEffects) extraSecondsUsed = 0;

    MoneyValue total;
    for (Room& room : gameState->rooms) {
        for (ItemSlot& slot : room.itemSlots) {
            ChickItem* chicken = slot.item();
            if (!chicken) continue;
            const MoneyValue profit = chicken->SimulateProfitsDuringTime(slot, duration, ignoreSleepEffects,
                                                                         ignoreProfitBoost, room, extraAwakeSeconds);
            total.amount += profit.RoundedAmount();
        }
    }

    if (!ignoreSleepEffects) {
        // Whole seconds are charged, rounded up: 12.3 used seconds cost 13.
        const float used = std::ceil(std::exchange(extraSecondsUsed, 0.0f));
        if (used > 0 && quests) quests->UseExtraAwakeSeconds(used);
    }
    total.RoundCurrentAmount();
    return total;
}

void GameController::CheckChickenSleepingStatuses(bool wasGamePaused) {
    const double minutesAway = TimeAway(wasGamePaused).TotalMinutes();
    bool anyDozedOff = false;
    for (Room& room : gameState->rooms) {
        if (!room.unlocked) continue;
        for (ItemSlot& slot : room.itemSlots) {
            ChickItem* chicken = slot.item();
            const ChickData* type = chicken ? RowAt(itemDatabase->chickTypes, chicken->chickDataIndex) : nullptr;
            // The limit itself counts: 30 minutes away put a chicken with a delay of 30 to sleep.
            // Empty slots and chickens without a row in chickTypes are passed over.
            if (!type || minutesAway < type->sleepDelayMinutes) continue;
            PutToSleep(slot, *chicken);
            anyDozedOff = true;
        }
    }
    if (RoomBrowser* browser = RoomBrowser::Instance(); browser && anyDozedOff) {
        browser->RefreshSleepingParticles(_roomIndex);
    }
}

std::shared_ptr<RewardItem> GameController::GetOfflineEarningsAsReward(bool doubled) {
    auto reward = std::make_shared<RewardItem>();
    GameController* controller = InstanceOrNull();
    if (!controller) {
        Log::Error("GetOfflineEarningsAsReward: GameController.Instance null");
        return reward;
    }
    controller->_offlineEarningsUncollected = false;
    // A waiting sum of 40 becomes 80 when doubled, and the lifetime statistic below counts the
    // doubled sum.
    reward->rewardValue.amount = controller->softCurrencyEarnedSinceLastPlay.amount * (doubled ? 2.0f : 1.0f);
    reward->rewardTypeForAnalytics = doubled ? "OfflineEarningsDoubled" : "OfflineEarnings";
    reward->rewardRevealTitle = "Profits!";
    float& lifetime = controller->gameState->statistics.lifetimeOfflineEarnings;
    lifetime = SaturateToFinite(lifetime + reward->rewardValue.amount);
    return reward;
}

}  // namespace henvale
