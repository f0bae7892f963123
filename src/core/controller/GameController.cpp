/*
 * Keeps the running farm up to date and on disk. `ProcessUpdate` polls the checks that depend on
 * time and restarts the autosave if that has stopped, while the autosave, leaving the app and
 * quitting all go through `SaveGameState`. The flags `_resetting` and `_inBackground` decide
 * whether a save happens and whether it stamps the time, so the order of setting them and saving
 * matters. Rewards still waiting in a dialog are added to a copy for the file, and paid into the
 * live state here only on quitting.
 */
#include "core/controller/GameController.h"

#include <cmath>

#include "core/data/AbilityData.h"
#include "core/records/AbilityReward.h"
#include "core/records/DailyQuestReward.h"
#include "core/records/GameState.h"
#include "core/save/ConfigManager.h"
#include "core/save/GameStateSerializer.h"
#include "farm/play/PlayView.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Log.h"
#include "platform/device/Reachability.h"
#include "platform/scene/Application.h"
#include "platform/scene/Guarded.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/tasks/TaskManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/widgets/Notice.h"

namespace henvale {

namespace {

constexpr float POLL_SECONDS = 0.34f;
constexpr int AUTOSAVE_SECONDS = 15;
/// The slower checks take turns from this tick on, one to a tick.
constexpr std::size_t FIRST_STAGGERED_TICK = 4;
constexpr std::size_t FIRST_WHEEL_TICK = 8;
constexpr float TAB_COOLDOWN_STEP = 0.05f;
constexpr double SECONDS_AWAY_FOR_GIFT_CHECK = 10;

}  // namespace

GameController* GameController::Instance() {
    GameController* controller = InstanceOrNull();
    if (!controller) Log::Error("GameController.Instance: the controller is not instantiated yet. Create it first.");
    return controller;
}

Routine GameController::ProcessUpdate() {
    static constexpr std::array STAGGERED_CHECKS{
        &GameController::ProcessAdBoostTimer, &GameController::ProcessPrestigeAvailable,
        &GameController::ProcessLimitedTimeOffers, &GameController::ProcessUserAppRating};

    if (_processUpdateRunning) {
        Log::Warning("GameController.ProcessUpdate: the loop already runs.");
        co_return;
    }
    const ScopedFlag running(_processUpdateRunning);
    for (std::size_t tick = 1;; ++tick) {
        co_await Seconds(POLL_SECONDS);
        // One failed check must not end the loop that everything else depends on.
        Guarded(*this, "ProcessUpdate", [&] {
            if (tick % 2 == 0) {
                ProcessDailyQuestStatus();
                CheckSleepingTutorialStatus();
                ProcessNotificationGiftCheck();
                ProcessRoomManagerActivation();
            }
            // Tick 4 runs the ad boost check, 5 prestige, 6 the offers, 7 the app rating and 8 the
            // ad boost again, so each comes round about every 1.36 seconds.
            if (tick >= FIRST_STAGGERED_TICK) {
                (this->*STAGGERED_CHECKS[(tick - FIRST_STAGGERED_TICK) % STAGGERED_CHECKS.size()])();
            }
            if (tick >= FIRST_WHEEL_TICK) ProcessSpinwheelRefillTimer();
            ProcessProgressionMilestones();
        });
        // Nothing else would save the farm until the player leaves.
        if (!_autosaveRunning) {
            Guarded(*this, "ProcessUpdate", [&] {
                Log::Warning("GameController.ProcessUpdate: the autosave did not run. It starts again.");
                StartAutosave();
            });
        }
        // Outside the guard, so a failed check costs no play time. It counts the nominal 0.34
        // seconds for each round, not measured time.
        ProcessGameStatistics(POLL_SECONDS);
    }
}

void GameController::ProcessGameStatistics(float timePassedInSeconds) {
    // 0.34f is not exactly 0.34, so the product lands slightly beside 340. Rounding makes it a
    // whole 340 milliseconds.
    const TimeSpan passed = TimeSpan::FromMilliseconds(std::round(timePassedInSeconds * 1000.0));
    gameState->statistics.lifetimePlayTime += passed;
    gameState->statistics.sessionPlayTime += passed;
}

void GameController::StartAutosave() {
    Log::Info("Starting the autosave timer");
    StartRoutine(GameStateSaveTimer(AUTOSAVE_SECONDS));
}

Routine GameController::GameStateSaveTimer(int saveDelay) {
    if (_autosaveRunning) co_return;
    // The polling loop reads this flag to tell whether the autosave still runs, so it has to fall
    // when the routine ends for any reason, an exception from a save included.
    const ScopedFlag running(_autosaveRunning);
    while (true) {
        co_await Seconds(saveDelay);
        Log::Info("doing timed save after {} sec delay", saveDelay);
        SaveStateAndSettings();
        // Asking for the text is also what marks the gift ready once its time has come.
        if (TaskManager* tasks = TaskManager::Instance()) tasks->GetDailyGiftTime();
    }
}

void GameController::SaveGameState() {
    // Half-way through a reset, the state is neither the old game nor the new one.
    if (_resetting) return;
    // Time away counts from leaving, even when the app is closed much later.
    if (!_inBackground) {
        // The saved cooldowns are what was left at the time the save records.
        CountDownCheatPreventionCooldowns();
        gameState->lastPlayTime = DateTime::Now();
        gameState->lastPauseTime = DateTime::UtcNow();
    }
    // The copy goes to the file and the live state stays unpaid, so the dialog can still pay the
    // reward if the player comes back to it.
    std::optional<GameState> settled = StateWithOpenRewardsPaid();
    const WriteResult saved =
        GameStateSerializer::SerializeGameState(settled ? *settled : *gameState, gameStateFileName);
    if (saved) {
        for (const std::string_view notice : {CANNOT_SAVE_NOTICE, CANNOT_WRITE_NOTICE}) Notice::Withdraw(notice);
        cannotSaveNotice = std::string_view();
    } else {
        cannotSaveNotice = saved.failure == WriteFailure::DISK_FULL ? CANNOT_SAVE_NOTICE : CANNOT_WRITE_NOTICE;
        Notice::Stand(*cannotSaveNotice);
    }
    // The first test also holds when no boost runs, since the time left is then zero. The cancel
    // comes second because it has an effect, and it gives false when the reminder is cancelled
    // already, which keeps later saves from logging again.
    if (AdBoostTimeLeft() < TimeSpan::FromMinutes(1) && CancelAdBoostNotification()) {
        Log::Info("Cancelled ad boost notification due to < 1 minute left...");
    }
}

// A phone ends an app in the background without a word, and what earned these rewards is already used up.
std::optional<GameState> GameController::StateWithOpenRewardsPaid() const {
    const RewardItem* shown = CollectRewardDialog::UnpaidReward();
    // A daily quest keeps its reward until that is collected.
    if (dynamic_cast<const DailyQuestReward*>(shown)) shown = nullptr;
    if (!shown && !_offlineEarningsUncollected) return std::nullopt;

    GameState state = *gameState;
    if (_offlineEarningsUncollected) Credit(state, softCurrencyEarnedSinceLastPlay);
    // Charges belong to an ability and not to a balance, so they are added to the copy's ability
    // data instead of being credited.
    if (const auto* charges = dynamic_cast<const AbilityReward*>(shown)) {
        if (state.abilitySaveData) state.abilitySaveData->AddAbility(charges->abilityData->abilityId, charges->howMany);
    } else if (shown) {
        Credit(state, shown->rewardValue);
    }
    return state;
}

void GameController::SaveStateAndSettings() {
    SaveGameState();
    ConfigManager::SaveAppSettings(appSettings);
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) {
        AnalyticsManager::LogApplicationPause(true);
        if (gameState->startTutorialComplete) SellEggPileQuietly();
        ResetManagerRoomsLastTapTime();
        // Saving must come before the flag below is set, because `SaveGameState` stamps the time
        // of leaving only while that flag is false. The pile is sold earlier, so that its money is
        // in this save.
        SaveStateAndSettings();
        _inBackground = true;
    } else {
        _inBackground = false;
        ReturnToGameChecks(/*wasGamePaused=*/true);
        AnalyticsManager::LogApplicationPause(false);
    }
}

// Going to the background comes first, and has sold the pile.
void GameController::OnApplicationQuit() {
    CollectRewardDialog::PayUnpaidReward();
    // The flag and the amount are cleared as they are read. Otherwise the save below would add the
    // same earnings again through `StateWithOpenRewardsPaid`.
    if (std::exchange(_offlineEarningsUncollected, false)) {
        CreditOfflineEarnings(std::exchange(softCurrencyEarnedSinceLastPlay, {}));
    }
    SaveStateAndSettings();
}

void GameController::OnExitGame() {
    SaveStateAndSettings();
    Application::Quit();
}

void GameController::ReturnToGameChecks(bool wasGamePaused) {
    if (wasGamePaused) controlState = ControlState::START_SESSION;
    HandleOfflineEarnings(wasGamePaused);
    if (wasGamePaused) {
        CheckChickenSleepingStatuses(wasGamePaused);
        if (PlayView* play = PlayView::Instance()) play->ForceEndChickenTaps();
        // The save on leaving stamped the time that this measures. After ten seconds away or less
        // the gift check is skipped; after eleven it runs. Without a pause it runs regardless.
        if (TimePassedSinceLastPause().TotalSeconds() <= SECONDS_AWAY_FOR_GIFT_CHECK) return;
    }
    ForceCheckNotificationGiftStatus();
}

TimeSpan GameController::TimePassedSinceLastPause() const {
    // Both times are UTC, so a change of time zone or to summer time while away does not distort
    // the result.
    return DateTime::UtcNow() - gameState->lastPauseTime;
}

void GameController::SellEggPileQuietly() {
    if (TempMissionOverlay::isAnyMissionOverlayOpen) {
        Log::Warning("GameController.SellEggPileQuietly: not selling eggs due to ongoing mission.");
        return;
    }
    PlayView* play = PlayView::Instance();
    if (!play) return;
    MoneyValue value = play->CalculateCurrentEggPileValue();
    // Rounded before the test, so a pile that rounds to nothing stays where it is, and the amount
    // logged is the one handed to `AddMoney`.
    value.RoundCurrentAmount();
    if (value.amount <= 0) return;
    AddMoney(value);
    AnalyticsManager::LogSellEggs(value.amount);
    play->QuietlyRemoveCurrentEggPile(/*onlyMissionRoasts=*/false);
}

void GameController::StartTabCooldown(float cooldownTime) {
    // A call during a running cooldown only resets the time. A second routine would take steps off
    // the same counter and end the cooldown too soon.
    _tabCooldownLeft = cooldownTime;
    if (!uiTabsOnCooldown) StartRoutine(TabCooldown());
}

Routine GameController::TabCooldown() {
    const ScopedFlag running(uiTabsOnCooldown);
    while (_tabCooldownLeft > 0) {
        co_await Seconds(TAB_COOLDOWN_STEP);
        _tabCooldownLeft -= TAB_COOLDOWN_STEP;
    }
}

bool GameController::IsOnline() const {
    if (developerSettings.OFFLINEMODE) {
        Log::Info("Game is Offline (developerSettings.OFFLINEMODE)");
        return false;
    }
    if (!Reachability::IsOnline()) {
        Log::Info("Game is Offline");
        return false;
    }
    return true;
}

bool GameController::IsDeveloper() const {
    // The count has to exceed the constant; reaching it is not enough.
    return userIsDeveloperCounter > BuildSettings::DEVELOPER_PRESSES;
}

bool GameController::IsSessionTimeOverSpecifiedNumberOfMinutes(float minutes) const {
    return gameState && gameState->statistics.sessionPlayTime.TotalMinutes() > minutes;
}

}  // namespace henvale
