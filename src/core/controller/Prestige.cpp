/*
 * Decides when a prestige reset is on offer, reminds the player of it and carries it out across a
 * scene reload. ProcessPrestigeAvailable watches for the moment the reset becomes available.
 * StartPrestigeReset credits the gain to the running state, parks that state in
 * beforePrestigeState and reloads; OnPrestigeLoaded must follow to take it back and clear what
 * belonged to the old run. ResetProgress uses the same reload, but deletes the save and parks
 * nothing.
 */
#include "core/controller/Game.h"
#include "core/records/Saturate.h"
#include "core/save/ConfigManager.h"
#include "core/save/GameStateSerializer.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/nest/ItemSlotCalculations.h"
#include "platform/device/Log.h"
#include "platform/scene/ObjectPool.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/tasks/TaskManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/MenuDialog.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/TopMenu.h"
#include "ui/shop/IAPCollectDialog.h"

namespace henvale {

namespace {

// Raised only by a reminder after a reset, not by the announcement of the first prestige.
// SetPrestigeMenuVisited ignores visits until then.
ClassWide<bool> showedPrestigeNotificationThisSession;

int PrestigeGain() {
    return GameEconomy::GetPrestigeMoneyGainedAmount().RoundedInt();
}

void AnnouncePrestige() {
    if (BottomMenu* tabs = BottomMenu::Instance()) {
        tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::MENU, true);
    }
    MenuDialog::SHOW_PRESTIGE_NOTIFICATION_ONCE = true;
}

/// A run after a reset is reminded at most twice, the second time at twice the gain.
bool IsReminderDue(const GameState& state) {
    constexpr int FIRST_GAIN = GameEconomy::prestigeMoneyRequiredToShowNotificationAfterFirstReset;
    // The flags record menu visits, not reminders shown, so the first reminder stays due until a
    // visit is counted.
    if (!state.prestigeDialogVisitedAfter1stNotification) return PrestigeGain() >= FIRST_GAIN;
    return !state.prestigeDialogVisitedAfter2ndNotification && PrestigeGain() >= 2 * FIRST_GAIN;
}

}  // namespace

bool GameController::HasPlayerDoneAPrestigeResetAtLeastOnce() const {
    if (gameState) return gameState->statistics.lifetimePrestigeResetsUsed > 0;
    Log::Error("GameController.HasPlayerDoneAPrestigeResetAtLeastOnce: gameState null");
    return true;
}

// The first prestige needs a set gain. After that, any gain that rounds to at least 1 is enough.
bool GameController::PrestigeAvailable() const {
    if (HasPlayerDoneAPrestigeResetAtLeastOnce()) return PrestigeGain() > 0;
    return PrestigeGain() >= GameEconomy::prestigeMoneyRequiredUntilFirstPrestigeAvailable;
}

void GameController::ProcessPrestigeAvailable() {
    // Returning before lastPrestigeAvailable is updated keeps the change pending, so a later call
    // can still notice it.
    if (showNotificationGiftASAP) return;
    // Stores the new answer and yields the old one, so only a change from false to true acts. The
    // answers false, true, true, false, true notify at the second and the fifth.
    const bool wasAvailable = std::exchange(lastPrestigeAvailable, PrestigeAvailable());
    if (lastPrestigeAvailable && !wasAvailable) OnPrestigeBecameAvailable();
}

void GameController::OnPrestigeBecameAvailable() {
    if (!HasPlayerDoneAPrestigeResetAtLeastOnce()) {
        if (PrestigeGain() >= GameEconomy::prestigeMoneyRequiredToShowNotificationForFirstPrestige) AnnouncePrestige();
    } else if (IsReminderDue(*gameState)) {
        AnnouncePrestige();
        showedPrestigeNotificationThisSession = true;
    }
    // Recorded even when no notification was due.
    if (!gameState->reachedPrestige) SetProgressionMilestoneReached("reachedPrestige");
}

void GameController::SetPrestigeMenuVisited() {
    if (!showedPrestigeNotificationThisSession) return;
    // The exchange returns the old flag: the first counted visit sets only the first flag, the
    // next one sets the second as well.
    if (std::exchange(gameState->prestigeDialogVisitedAfter1stNotification, true)) {
        gameState->prestigeDialogVisitedAfter2ndNotification = true;
    }
}

void GameController::StartPrestigeReset(bool boosted) {
    // ReloadGameScene sets _resetting, so a repeated call cannot credit the gain twice.
    if (_resetting) return;
    controlState = ControlState::LOAD_PRESTIGE;
    ConfigManager::SaveAppSettings(appSettings);

    GameStatistics& statistics = gameState->statistics;
    statistics.lifetimePrestigeResetsUsed = SaturatingAdd(statistics.lifetimePrestigeResetsUsed, 1);
    const MoneyValue gain =
        boosted ? GameEconomy::GetPrestigeMoneyGainedAmountIfBoosted() : GameEconomy::GetPrestigeMoneyGainedAmount();
    // This figure is replaced at each reset, while the two below it accumulate.
    statistics.prestigeMoneyEarnedLastReset = gain.amount;
    statistics.lifeTimePrestigeMoneyEarned += gain.amount;
    gameState->prestigeMoneyAmount.amount += gain.amount;
    AnalyticsManager::LogPrestigeReset(statistics.lifetimePrestigeResetsUsed, boosted,
                                       gameState->softMoneyAmount.RoundedAmount(), gain.amount, gameState->upgrades);

    // Keeps the old state for OnPrestigeLoaded, so it must be set before the reload.
    beforePrestigeState = gameState;
    ReloadGameScene();
}

void GameController::ResetProgress() {
    Log::Error("DEV RESET");
    controlState = ControlState::START_SESSION;
    GameStateSerializer::DeleteSerializedState(gameStateFileName);
    ReloadGameScene();
}

void GameController::ReloadGameScene() {
    // It belongs to the farm that is ending.
    CollectRewardDialog::PayUnpaidReward();
    // A purchase's dialog may go with the scene without ever being closed. The purchase itself is paid.
    IAPCollectDialog::SetRewardItem(nullptr, nullptr);
    // The flag is static, so a pause begun by a shop purchase would otherwise carry over into the
    // new scene.
    TopMenu::moneyLabelUpdatePaused = false;
    _resetting = true;
    ItemSlotCalculations::ResetAbilityBoosts();
    economy.EndTemporaryAbilityProfitBoost();
    ObjectPool::DespawnAllPools();
    Scene::Load(Scene::CurrentName());
}

void GameController::OnPrestigeLoaded() {
    // Taking the state empties the slot, so one parked state is restored only once.
    gameState = std::exchange(*beforePrestigeState, nullptr);
    // Soft money is replaced, not added to. Prestige money, upgrades and lifetime statistics are
    // left as they were.
    gameState->softMoneyAmount.amount = GameEconomy::startMoneyAmountSoft;
    AnalyticsManager::LogGainSoftCurrencyEvent(GameEconomy::startMoneyAmountSoft, "SoftStartingAmount");
    gameState->statistics.softMoneyEarnedSinceLastPrestige = 0;
    gameState->statistics.devSoftMoneyAddedSinceLastPrestige = 0;
    // With both flags cleared, the new run can give its two reminders again.
    gameState->prestigeDialogVisitedAfter1stNotification = false;
    gameState->prestigeDialogVisitedAfter2ndNotification = false;
    // Fresh rooms drop the old chickens and managers. This comes before the managers below are set
    // up with the state.
    gameState->rooms = CreateHardCodedRooms();

    if (TaskManager* tasks = TaskManager::Instance()) tasks->SetupNewGame(gameState, itemDatabase);
    if (AbilityManager* abilities = AbilityManager::Instance()) abilities->SetupNewGame(gameState, itemDatabase);
    SetupDailyQuests(/*loadedGame=*/false);
    PRESTIGE_HAPPENED_DURING_THIS_SESSION = true;
}

}  // namespace henvale
