/*
 * Gives developers cheats and shortcuts that act directly on the saved game, the controller and
 * the play screen. Money cheats add to the balance and to separate developer statistics, and share
 * one flag that limits the analytics report to the first use. Mission shortcuts choose a mission,
 * schedule its dialog and close the menu. Start also launches the test networks that the ad
 * buttons rely on.
 */
#include "ui/developer/DeveloperMenu.h"

#include "core/controller/Game.h"
#include "core/data/Rows.h"
#include "core/records/AbilityReward.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Toggle.h"
#include "platform/device/Log.h"
#include "platform/graphics/Text.h"
#include "platform/scene/Application.h"
#include "progression/missions/StartMissionDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/MenuDialog.h"

namespace henvale {

namespace {

constexpr float EXTRA_COINS = 100;
constexpr float CASH = 50;
constexpr float MISSION_DIALOG_DELAY = 0.2f;
constexpr float RATE_APP_DELAY = 5;

/// True only for the first cheat of a saved game.
bool NoteFirstCheat() {
    // Both money cheats share this flag. If coins are taken first, a later cash cheat is not
    // logged, and the other way round.
    return !std::exchange(Game::State().hasUsedDevCheat, true);
}

void StartMission(int missionIndex) {
    // The dialog's item is set before the delayed showing is scheduled, so the mission is already
    // chosen when the dialog appears.
    StartMissionDialog::SetItem(RowAt(Game::Controller().GetTempMissions(), missionIndex));
    PlayView::Instance()->ShowStartMissionDialogAfterDelay(MISSION_DIALOG_DELAY);
    MenuDialog::Hide();
}

}  // namespace

void DeveloperMenu::Start() {
    // The toggle takes its first state from the setting; OnOfflineModeToogglePressed carries later
    // changes back.
    offlineToggle->SetOnWithoutNotify(Game::Controller().developerSettings.OFFLINEMODE);
    StartTestNetworks();
}

// The money cheats pass the wallet by, so that they count neither as earnings nor towards a task.
void DeveloperMenu::OnGetCoinsPressed() {
    // The fixed part makes the cheat useful even without idle income: an hour worth 2500 gives
    // 2600, and an hour worth nothing still gives 100.
    const float coins =
        Game::Controller().CalculateIdleProfits(TimeSpan::FromHours(1), false, false).amount + EXTRA_COINS;
    GameState& state = Game::State();
    state.softMoneyAmount.amount += coins;
    state.statistics.devSoftMoneyAddedSinceLastPrestige += coins;
    state.statistics.devSoftMoneyAdded += coins;
    if (NoteFirstCheat()) AnalyticsManager::LogDevCheatCoinsUsed();
}

void DeveloperMenu::OnGetCashPressed() {
    GameState& state = Game::State();
    state.hardMoneyAmount.amount += CASH;
    state.statistics.devHardMoneyAdded += CASH;
    if (NoteFirstCheat()) AnalyticsManager::LogDevCheatCashUsed();
}

void DeveloperMenu::OnGetAbilityPressed() {
    // The economy may return no reward, in which case nothing is collected.
    if (const auto reward = GameEconomy::BasicAbilityReward(1)) Game::Controller().CollectReward(*reward);
}

void DeveloperMenu::OnStartChickensGoBoomMission() {
    StartMission(TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX);
}

void DeveloperMenu::OnStartChickensHuntMission() {
    StartMission(TempMissionData::CHICKHUNT_MISSION_INDEX);
}

void DeveloperMenu::OnStartHyperactiveMission() {
    StartMission(TempMissionData::HYPERACTIVE_MISSION_INDEX);
}

void DeveloperMenu::OnRateAppDialogPressed() {
    Game::Controller().DebugRateAppDelay(RATE_APP_DELAY);
    MenuDialog::Hide();
}

void DeveloperMenu::OnResetGamePressed() {
    Game::Controller().ResetProgress();
}

void DeveloperMenu::OnOfflineModeToogglePressed(bool state) {
    Game::Controller().developerSettings.OFFLINEMODE = state;
}

void DeveloperMenu::ToggleFPSCounter() {
    // The menu remembers the state itself, starting from hidden, so the first press shows the
    // counter.
    _showingFps = !_showingFps;
    PlayView::Instance()->ShowFramerateCounter(_showingFps);
}

void DeveloperMenu::ForceChickensAsleep() {
    for (int room = 0; room < Count(Game::State().rooms); ++room) PlayView::Instance()->ForceChickensAsleep(room);
}

void DeveloperMenu::AnalyticsTestEvent() {
    Log::Error("DeveloperMenu.AnalyticsTestEvent called.");
}

// Update refreshes the label continually; MenuDialog also calls this when it shows the panel, so
// the label need not wait for Update.
void DeveloperMenu::UpdateTargetFrameRateText() {
    targetFrameRateText->SetText("TargetFrameRate: " + std::to_string(Application::TargetFrameRate()));
}

}  // namespace henvale
