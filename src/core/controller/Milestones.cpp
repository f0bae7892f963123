/*
 * Unlocks parts of the game step by step and starts their tutorials, driven by one table of
 * conditions, reveal functions and saved flags. ProcessProgressionMilestones walks the table and
 * takes at most one action per call: it marks an earned milestone as reached, or starts the
 * tutorial of one reached earlier. Completed tutorials are in turn conditions for further
 * milestones, so the saved flags carry the chain from call to call. A cooldown that can be
 * restarted, and a waiting return gift, hold the walk back. The daily quest icon and the tutorial
 * on sleeping chickens have separate checks.
 */
#include <algorithm>

#include "core/controller/Game.h"
#include "farm/play/PlayView.h"
#include "farm/play/UpgradesViewToggle.h"
#include "farm/rooms/RoomBrowser.h"
#include "platform/device/Log.h"
#include "progression/daily/DailyQuestItem.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/TopContent.h"
#include "ui/hud/TopMenu.h"

namespace henvale {

namespace {

using Flag = bool GameState::*;
using Tab = BottomMenu::BottomMenuButtons;

constexpr int COOLDOWN_SECONDS = 30;
/// For a player who knows the basics and has a nearly full room to look after.
constexpr int LONG_COOLDOWN_SECONDS = 45;

// What each milestone reveals

template <Tab TAB>
void RevealTab() {
    if (BottomMenu* tabs = BottomMenu::Instance()) tabs->SetButtonEnabled(TAB, true);
}

void RevealNestUpgrades() {
    if (TopContent* top = TopContent::Instance()) top->upgradesViewToggle->Object().SetActive(true);
}

void RevealAdBoost() {
    if (TopMenu* top = TopMenu::Instance()) top->SetAdBoostPanelEnabled(true);
}

void RevealShop() {
    RevealTab<Tab::SHOP>();
    if (TopMenu* top = TopMenu::Instance()) {
        top->getSoftBtn->SetActive(true);
        top->getHardBtn->SetActive(true);
    }
}

void RevealRoomBrowser() {
    if (TopContent* top = TopContent::Instance()) top->roomBrowser->Object().SetActive(true);
}

void RevealRoomManager() {
    if (TopContent* top = TopContent::Instance(); top && !PlayView::_upgradesViewVisible) {
        top->ShowRoomManagerButton(true);
    }
}

/// What the screen must show for a tutorial to start. Each asks for all that the one before it does.
enum class Stage { PLAY_SCREEN, WITHOUT_UPGRADES_VIEW, IN_THE_BARN };

// What the conditions are tested against. The state is a reference to the live game state, while
// the chicken count and the barn flag are taken once per walk from the current room, so a
// Situation should not outlive the call that builds it.
struct Situation {
    const GameState& state;
    int chickens;
    bool inTheBarn;

    // Compares stages by their order in the enum, so a new stage has to be put where it asks for
    // all that the earlier ones do. With the upgrades view open, PLAY_SCREEN still passes and the
    // other two fail.
    bool IsAt(Stage stage) const {
        if (!PlayView::IsOnTop()) return false;
        if (stage >= Stage::WITHOUT_UPGRADES_VIEW && PlayView::_upgradesViewVisible) return false;
        return stage != Stage::IN_THE_BARN || inTheBarn;
    }
};

struct Milestone {
    std::string_view name;
    Flag reached;
    /// Null for one that is reached from elsewhere.
    bool (*isEarned)(const Situation&) = nullptr;
    void (*reveal)() = nullptr;
    /// Null for one without a tutorial.
    Flag tutorialComplete = nullptr;
    void (QuestManager::*startTutorial)() = nullptr;
    // Holds back the tutorial, not the reaching: a milestone can be reached while the screen is
    // still unsuitable for its tutorial.
    Stage stage = Stage::PLAY_SCREEN;
};

/// In the order in which they are tried, which is not the order in which a player meets them.
constexpr Milestone MILESTONES[] = {
    {.name = "reachedNestUpgrades",
     .reached = &GameState::reachedNestUpgrades,
     .isEarned =
         [](const Situation& now) {
             // The flags set the order here, not the row's place: this waits for the ad boost
             // tutorial of the row below. It then takes 9 chickens in the current room and 11
             // taps.
             return now.state.startTutorialComplete && now.state.adBoostTutorialComplete && now.chickens > 8 &&
                    now.state.statistics.lifetimeTaps > 10;
         },
     .reveal = RevealNestUpgrades,
     .tutorialComplete = &GameState::nestUpgradesTutorialComplete,
     .startTutorial = &QuestManager::StartNestUpgradesTutorial},
    {.name = "reachedAdBoost",
     .reached = &GameState::reachedAdBoost,
     .isEarned =
         [](const Situation& now) {
             return now.state.startTutorialComplete && now.chickens > 4 &&
                    now.state.statistics.lifetimeSoftMoneyEarned >= 10;
         },
     .reveal = RevealAdBoost,
     .tutorialComplete = &GameState::adBoostTutorialComplete,
     .startTutorial = &QuestManager::StartAdBoostTutorial},
    {.name = "reachedShop",
     .reached = &GameState::reachedShop,
     .isEarned =
         [](const Situation& now) {
             // The last link of a chain: nest upgrades lead to tasks, tasks to upgrades, and
             // upgrades to the shop.
             return now.state.startTutorialComplete && now.state.adBoostTutorialComplete &&
                    now.state.nestUpgradesTutorialComplete && now.state.upgradesTutorialComplete;
         },
     .reveal = RevealShop,
     .tutorialComplete = &GameState::shopTutorialComplete,
     .startTutorial = &QuestManager::StartShopTutorial,
     .stage = Stage::WITHOUT_UPGRADES_VIEW},
    {.name = "reachedUpgrades",
     .reached = &GameState::reachedUpgrades,
     .isEarned = [](const Situation& now) { return now.state.tasksTutorialComplete; },
     .reveal = RevealTab<Tab::UPGRADES>,
     .tutorialComplete = &GameState::upgradesTutorialComplete,
     .startTutorial = &QuestManager::StartUpgradesTutorial,
     .stage = Stage::WITHOUT_UPGRADES_VIEW},
    {.name = "reachedTasks",
     .reached = &GameState::reachedTasks,
     .isEarned = [](const Situation& now) { return now.state.nestUpgradesTutorialComplete; },
     .reveal = RevealTab<Tab::TASKS>,
     .tutorialComplete = &GameState::tasksTutorialComplete,
     .startTutorial = &QuestManager::StartTasksTutorial,
     .stage = Stage::WITHOUT_UPGRADES_VIEW},
    {.name = "reachedRoomBrowser",
     .reached = &GameState::reachedRoomBrowser,
     .isEarned =
         [](const Situation& now) {
             return now.state.startTutorialComplete && now.state.adBoostTutorialComplete &&
                    now.state.newEggTutorialComplete && now.state.nestUpgradesTutorialComplete && now.chickens > 8;
         },
     .reveal = RevealRoomBrowser,
     .tutorialComplete = &GameState::roomsTutorialComplete,
     .startTutorial = &QuestManager::StartRoomsTutorial,
     .stage = Stage::IN_THE_BARN},
    {.name = "reachedSpinwheel",
     .reached = &GameState::reachedSpinwheel,
     .isEarned = [](const Situation& now) { return now.state.roomsTutorialComplete; },
     .tutorialComplete = &GameState::spinwheelTutorialComplete,
     .startTutorial = &QuestManager::StartSpinwheelTutorial},
    {.name = "reachedUpgradeBuyButton",
     .reached = &GameState::reachedUpgradeBuyButton,
     .isEarned =
         [](const Situation& now) {
             return now.state.roomsTutorialComplete && now.state.spinwheelTutorialComplete && now.inTheBarn;
         },
     .tutorialComplete = &GameState::upgradeBuyButtonTutorialComplete,
     .startTutorial = &QuestManager::StartUpgradeBuyButtonTutorial,
     .stage = Stage::IN_THE_BARN},
    {.name = "reachedRoomManager",
     .reached = &GameState::reachedRoomManager,
     .isEarned =
         [](const Situation& now) {
             return now.state.upgradeBuyButtonTutorialComplete && now.state.spinwheelTutorialComplete && now.inTheBarn;
         },
     .reveal = RevealRoomManager,
     .tutorialComplete = &GameState::roomManagerTutorialComplete,
     .startTutorial = &QuestManager::StartRoomManagerTutorial,
     .stage = Stage::IN_THE_BARN},
    {.name = "reachedPrestige",
     .reached = &GameState::reachedPrestige,
     .tutorialComplete = &GameState::prestigeTutorialComplete,
     .startTutorial = &QuestManager::StartPrestigeTutorial},
    {.name = "reachedFirstRoomPurchase", .reached = &GameState::reachedFirstRoomPurchase},
};

}  // namespace

// Sets the flag without asking whether it was set before, so a second call reveals and reports the
// milestone again. An unknown name changes no game state but still goes to analytics, with a
// marker on it.
void GameController::SetProgressionMilestoneReached(std::string_view milestoneName) {
    const Milestone* milestone = std::ranges::find(MILESTONES, milestoneName, &Milestone::name);
    if (milestone == std::end(MILESTONES)) {
        Log::Error("Could not find Progression Milestone by the name: {}", milestoneName);
        AnalyticsManager::LogProgressionMilestoneReached(std::string(milestoneName) + "(name not found)");
        return;
    }
    (*gameState).*milestone->reached = true;
    if (milestone->reveal) milestone->reveal();
    // The rooms tutorial does not wait for the next walk of the table. If it cannot start in two
    // frames' time, its flag stays unset and a later walk picks it up.
    if (milestone->reached == &GameState::reachedRoomBrowser) StartRoutine(StartRoomsTutorialSoon());
    AnalyticsManager::LogProgressionMilestoneReached(milestoneName);
}

// The browser that the tutorial points at has only just been activated.
Routine GameController::StartRoomsTutorialSoon() {
    co_await NextFrame();
    co_await NextFrame();
    QuestManager* quests = QuestManager::Instance();
    if (quests && PlayView::IsInPlainView()) quests->StartRoomsTutorial();
}

void GameController::ProcessProgressionMilestones() {
    if (_progressionMilestoneOnCooldown || showNotificationGiftASAP) return;
    if (!PlayView::Instance()) {
        static LogOnce noPlayView;
        noPlayView.Error("PlayView.Instance is null in GameController.ProcessProgressionMilestones()");
        return;
    }

    const Room& room = GetCurrentRoom();
    // Room 0 is the barn. Chickens in other rooms do not count towards the conditions, so moving
    // to an emptier room can delay a milestone.
    const Situation now{.state = *gameState, .chickens = room.OccupiedSlotCount(), .inTheBarn = room.roomIndex == 0};
    for (const Milestone& milestone : MILESTONES) {
        if (!(now.state.*milestone.reached)) {
            if (!milestone.isEarned || !milestone.isEarned(now)) continue;
            SetProgressionMilestoneReached(milestone.name);
            // One step per call. The tutorial of the new milestone starts on a later walk, when
            // the flag is found set.
            return;
        }
        // A tutorial whose screen is not there does not block the table: the walk goes on to the
        // rows after it.
        if (milestone.tutorialComplete && !(now.state.*milestone.tutorialComplete) && now.IsAt(milestone.stage)) {
            if (QuestManager* quests = QuestManager::Instance()) (quests->*milestone.startTutorial)();
            return;
        }
    }
}

void GameController::StartProgressionMilestoneCooldown() {
    // A running countdown is told to start over, so that no second one runs beside it and clears
    // the shared flag early.
    if (_progressionMilestoneOnCooldown) {
        _resetProgressionMilestoneCooldown = true;
    } else {
        StartRoutine(ProgressionMilestoneCooldown());
    }
}

Routine GameController::ProgressionMilestoneCooldown() {
    const ScopedFlag running(_progressionMilestoneOnCooldown);
    const GameState& state = *gameState;
    // Decided once, so a restart during the wait keeps the length. Needs at least 8 chickens in
    // the current room; with no play view the short cooldown applies.
    const bool settledIn = PlayView::Instance() && GetCurrentRoom().OccupiedSlotCount() > 7 &&
                           state.nestUpgradesTutorialComplete && state.shopTutorialComplete &&
                           state.upgradesTutorialComplete && state.newEggTutorialComplete;
    const int length = settledIn ? LONG_COOLDOWN_SECONDS : COOLDOWN_SECONDS;
    for (int waited = 0; waited < length;) {
        co_await Seconds(1);
        // The request is taken at the next whole second. With 30 seconds to wait and a restart
        // after 20, tick 21 sets the counter to 0 and 30 more follow, 51 in all.
        waited = std::exchange(_resetProgressionMilestoneCooldown, false) ? 0 : waited + 1;
    }
}

void GameController::ProcessDailyQuestStatus() {
    DailyQuestItem* icon = DailyQuestItem::Instance();
    if (!gameState->reachedSpinwheel || !gameState->reachedUpgradeBuyButton) {
        if (icon) icon->Show(false);
        return;
    }
    DailyQuestManager* quests = DailyQuestManager::Instance();
    if (!quests) return;

    const bool rewardWaiting = quests->IsAnyDailyQuestWaitingForReward();
    if (!rewardWaiting && !quests->IsAnyDailyQuestActive(false)) {
        if (icon) icon->Show(false);
        // A reward still in effect keeps the old quests from being reset, though a new one may
        // start.
        if (!quests->IsDailyQuestRewardActive()) quests->ResetDailyQuests();
        quests->StartNewQuestIfAllowed();
    } else if (icon) {
        icon->ShowNotificationMarker(rewardWaiting);
        if (!rewardWaiting) quests->StartNewQuestIfAllowed();
    }
    // Asked again because StartNewQuestIfAllowed may have made a quest active since; the icon
    // hidden above then comes back in the same call.
    if (icon && (rewardWaiting || quests->IsAnyDailyQuestActive(false))) icon->Show(true);
}

void GameController::CheckSleepingTutorialStatus() {
    if (gameState->sleepingChickensTutorialComplete || !PlayView::IsOnTop()) return;
    // A return gift opens later in this tick, and the tutorial would point at a hen behind it.
    if (showNotificationGiftASAP) return;
    QuestManager* quests = QuestManager::Instance();
    if (quests && PlayView::Instance()->IsAnyChickenAsleepInGivenRoom(0)) quests->StartSleepingChickensTutorial();
}

}  // namespace henvale
