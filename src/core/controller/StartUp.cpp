/*
 * Brings the controller from a freshly loaded scene to a running game in two phases. Awake claims
 * the instance, obtains a game state and then repairs and completes it; Start shows the play view,
 * passes on any owed notice and launches the routines that run during play. Both hand their work
 * to RunInTurn as named steps, so a step must cope with an earlier one having failed. The loading
 * path records in _loadedFrom where the state came from, and PassOwedNotice later turns that into
 * words for the player. Between its two lists Awake makes sure that gameState is set, because
 * nearly everything after it dereferences it.
 */
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "core/controller/Game.h"
#include "core/records/Saturate.h"
#include "core/save/ConfigManager.h"
#include "core/save/GameStateSerializer.h"
#include "core/store/PurchaseManager.h"
#include "farm/abilities/AbilityManager.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "platform/scene/Application.h"
#include "platform/scene/ObjectPool.h"
#include "progression/daily/DailyQuestManager.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/hud/BottomMenu.h"
#include "ui/widgets/Notice.h"

namespace henvale {

namespace {

/// How the preferences name a notice that is owed.
constexpr std::string_view RESTORED_NOTICE_NAME = "restored";
constexpr std::string_view LOST_NOTICE_NAME = "lost";
/// A save with this much play time counts as having met the wheel.
constexpr double MINUTES_UNTIL_WHEEL_IS_KNOWN = 15;

// The name is a view that does not own its text, so the text must outlive the step. The lists
// below pass string literals.
struct StartUpStep {
    std::string_view name;
    std::function<void()> run;
};

/// Runs each step in turn. One that throws is logged and the next one runs, so that one failure can neither leave the
/// views without a state nor skip the repairs that the others need.
void RunInTurn(std::initializer_list<StartUpStep> steps) {
    for (const StartUpStep& step : steps) {
        try {
            // The check sits inside the try, so an injected fault takes the path of a real one:
            // the step is skipped, the failure is logged and the next step runs.
            if (*GameController::startUpFault == step.name) throw std::runtime_error("a fault injected by a test");
            step.run();
        } catch (const std::exception& failure) {
            // Worded as the engine words a hook that throws, so that the monkey stops at it.
            Log::Error("Exception in the start-up step {} of GameController: {}", step.name, failure.what());
        }
    }
}

}  // namespace

void GameController::Awake() {
    // The old controller is destroyed while it is still the registered one; only then does this
    // one claim the instance.
    if (GameController* previous = InstanceOrNull()) previous->Object().DestroyImmediate();
    ClaimInstance();
    Log::Info("GameController created");
    // Settings are loaded before the state, because InitNewGameState changes the frame rate in
    // appSettings and saves the whole object. In the other order a new game would write over the
    // stored settings before they had been read.
    RunInTurn({
        {"SetKeepScreenAwake", [] { Application::SetKeepScreenAwake(true); }},
        {"ClearRunningFlags",
         [] {
             QuestManager::ClearRunningFlags();
             TempMissionOverlay::ClearRunningFlags();
             PauseTimers(false);
         }},
        {"LoadAppSettings", [this] { appSettings = ConfigManager::LoadAppSettings(); }},
        {"ObtainGameState",
         [this] {
             if (*controlState == ControlState::LOAD_PRESTIGE) {
                 OnPrestigeLoaded();
             } else {
                 OnSessionStarted();
             }
         }},
    });
    // The state is null here only if obtaining it failed before anything was assigned. If a later
    // part of that step threw, for example ContinueGame, the loaded state is kept and play goes on
    // with it.
    if (!gameState) StartOverAfterAFailure();
    _cooldownsCountedAt = gameState->lastPlayTime;

    // The order matters. ResetEggCounts takes the number of rooms, so it follows the step that may
    // create them, and the autosave starts only after the repairs of rooms, purchases and missions
    // have had their turn.
    RunInTurn({
        {"ValidatePackIAPOffers", [this] { ValidatePackIAPOffers(); }},
        {"ValidateOldPlayerSpinwheelUnlockedData", [this] { ValidateOldPlayerSpinwheelUnlockedData(); }},
        {"SetTargetFrameRate", [this] { SetTargetFrameRate(); }},
        {"NewRoomsCheck", [this] { NewRoomsCheck(); }},
        {"CreateHardCodedRooms",
         [this] {
             // The exchange stands first so that it runs even when the rooms are empty: the flag
             // is cleared in either case and forces one rebuild only. With the flag set, five
             // saved rooms are replaced; at the next launch the flag is false and the five are
             // kept.
             if (std::exchange(gameState->forceRecreateRoomsOnce, false) || gameState->rooms.empty()) {
                 gameState->rooms = CreateHardCodedRooms();
             }
         }},
        {"ResetEggCounts", [this] { PhysEggBehaviour::ResetEggCounts(Count(gameState->rooms)); }},
        {"ValidateIAPSaveData",
         [this] {
             if (const PurchaseManager* purchases = PurchaseManager::Instance()) {
                 gameState->ValidateIAPSaveData(*purchases->IAPDatabase, *itemDatabase);
             } else {
                 Log::Error("PurchaseManager.instance is null");
             }
         }},
        {"CheckMissionData", [this] { gameState->CheckMissionData(); }},
        {"SetupUpgradeData", [this] { SetupUpgradeData(); }},
        {"SetupChickData", [this] { SetupChickData(); }},
        {"StartTabCooldown", [this] { StartTabCooldown(); }},
        {"GameStateSaveTimer", [this] { StartAutosave(); }},
        {"SetDampenGameSounds",
         [] {
             if (AudioController* audio = AudioController::Instance()) audio->SetDampenGameSounds(false);
         }},
        {"CalculateOfflineWheelSpins", [this] { CalculateOfflineWheelSpins(); }},
        {"CheckIsThisFirstSessionOfTheDay", [this] { CheckIsThisFirstSessionOfTheDay(); }},
    });
}

void GameController::Start() {
    RunInTurn({
        {"PlayView",
         [this] {
             PlayView::Show();
             PassOwedNotice();
             if (!cannotSaveNotice->empty()) Notice::Stand(*cannotSaveNotice);
             // The visibility flag is static, so it can still be true from an earlier view. The
             // new view is then told to hide its upgrades.
             if (PlayView* play = PlayView::Instance(); play && PlayView::_upgradesViewVisible) {
                 play->SetUpgradesViewVisible(false);
             }
         }},
        {"ReturnToGameChecks", [this] { ReturnToGameChecks(/*wasGamePaused=*/false); }},
        {"WaitForEggPool", [this] { StartRoutine(WaitForEggPool()); }},
        {"lifeTimePrestigeMoneyEarned",
         [this] {
             // Fills the statistic once per save from the present balance. With the flag unset and
             // a balance of 40 it becomes 40; at a later launch with 10 left, the flag is already
             // true and the 40 stays.
             if (!std::exchange(gameState->prestigeTotalStatisticValueSet, true)) {
                 gameState->statistics.lifeTimePrestigeMoneyEarned = gameState->prestigeMoneyAmount.amount;
             }
         }},
        {"CheckDailyGiftCooldownStatusOnStartup", [this] { CheckDailyGiftCooldownStatusOnStartup(); }},
        {"SetupDailyQuests", [this] { SetupDailyQuests(_continueGameHappened); }},
        {"roomManagerIndex",
         [this] {
             // Until the player has reached the room manager, no room may keep one, so whatever
             // the save says is cleared at each launch.
             if (!gameState->reachedRoomManager) {
                 for (Room& room : gameState->rooms) room.roomManagerIndex = Room::NO_MANAGER;
             }
         }},
    });
    // Set before the update routine starts. It is reached even when a step above failed, because
    // RunInTurn does not pass the exception on.
    _startMethodIsComplete = true;
    RunInTurn({
        {"ProcessUpdate", [this] { StartRoutine(ProcessUpdate()); }},
        {"CheckInGameNotifications", [this] { StartRoutine(CheckInGameNotifications()); }},
    });
}

// Keeps a notice owed across launches by storing its name until the callback given to Notice::Pass
// clears it. News from this launch wins: if "lost" is still stored and this launch loaded the last
// good copy, "restored" takes its place.
void GameController::PassOwedNotice() {
    // This launch's news, or else what an earlier launch had to say and never brought into sight: a dialog stayed
    // open over it until the app was closed, or the app died first.
    std::string owed = ConfigManager::LoadOwedNotice();
    if (_loadedFrom == SaveSource::LAST_GOOD) owed = RESTORED_NOTICE_NAME;
    if (_loadedFrom == SaveSource::LOST) owed = LOST_NOTICE_NAME;
    std::string_view text;
    if (owed == RESTORED_NOTICE_NAME) text = RESTORED_NOTICE;
    if (owed == LOST_NOTICE_NAME) text = LOST_NOTICE;
    // Nothing is owed, or the stored name is not one of the two known ones. The preferences are
    // left as they are.
    if (text.empty()) return;
    // Stored before the notice is passed, so that if the app dies in between, the next launch
    // still finds it owed.
    ConfigManager::SaveOwedNotice(owed);
    Notice::Pass(text, [] { ConfigManager::SaveOwedNotice({}); });
}

// Gives Awake a state when the normal way of obtaining one threw. It leaves gameState set even if
// the new game cannot be set up either.
void GameController::StartOverAfterAFailure() {
    // The save may be sound: it is kept, so that the new game's first save does not take its place.
    SetSaveAside();
    // If InitNewGameState throws, gameState is still null and the bare state below is used. If
    // only StartNewGame throws, the state already assigned is kept.
    try {
        gameState = InitNewGameState();
        StartNewGame();
    } catch (const std::exception& failure) {
        Log::Error("Exception while GameController set up a new game: {}", failure.what());
    }
    // Whatever failed, the views get a state; the repairs below give it its rooms.
    if (!gameState) gameState = std::make_shared<GameState>();
}

void GameController::SetSaveAside() {
    // Both go, or the new game's first save would replace the last good copy. The copy goes first: a death between
    // the two then leaves the newer file, never the older, to load.
    for (const std::string& name : {GameStateSerializer::LastGoodName(gameStateFileName), gameStateFileName}) {
        // A name without a file is passed over. On a first launch neither file exists, so
        // _loadedFrom stays as it was and the player is not told of a lost save.
        if (!DataFolder::Exists(name)) continue;
        if (const std::optional<std::string> keptAs = DataFolder::MoveAside(name)) {
            Log::Error("ERROR GameController: the save file could not be used. It has been kept as {}", *keptAs);
            _loadedFrom = SaveSource::LOST;
        }
    }
}

// Loads the save or makes a new state, then chooses between a first game, a continued one and a
// restart for a farm whose opening tutorial was never completed. Both new-game paths go through
// StartNewGame, which clears firstTimePlaying, so the next launch is judged by
// startTutorialComplete instead.
void GameController::OnSessionStarted() {
    gameState = LoadGameState();
    if (!gameState) {
        Log::Info("- did not find saved gamestate, starting a new gamestate");
        gameState = InitNewGameState();
    }
    GameStatistics& statistics = gameState->statistics;
    statistics.sessionPlayTime = {};
    // At its limit the count stays put instead of overflowing.
    statistics.playSessionCount = SaturatingAdd(statistics.playSessionCount, 1);

    if (gameState->firstTimePlaying) {
        Log::Info("firstTimePlaying is true");
        StartNewGame();
    } else if (gameState->startTutorialComplete) {
        Log::Info("firstTimePlaying is false");
        CheckChickenSleepingStatuses(/*wasGamePaused=*/false);
        ContinueGame();
    } else {
        Log::Warning(
            "Starting a completely new GameState due to startTutorialComplete being false when starting 2nd play "
            "session.");
        // A farm that never finished its first lesson starts anew: no restore, though a damaged save was kept aside.
        if (_loadedFrom == SaveSource::LAST_GOOD) _loadedFrom = SaveSource::LOST;
        gameState = InitNewGameState();
        StartNewGame();
    }
}

// Gives null both when there is no saved state and when the save cannot be read; the caller
// answers both with a new game. In the second case the files are set aside first, and that also
// marks the source as lost.
std::shared_ptr<GameState> GameController::LoadGameState() {
    stateLoadTime = DateTime::Now();
    // Dropped before loading, so that a failure cannot leave the state of an earlier session in
    // use.
    gameState.reset();
    try {
        LoadedGame loaded = GameStateSerializer::LoadGame(gameStateFileName);
        _loadedFrom = loaded.source;
        // A member of a local is not moved by a plain return, so the move is spelled out.
        return std::move(loaded.state);
    } catch (const std::exception& failure) {
        Log::Error("ERROR in GameController.LoadGameState: Couldn't deserialize savefile. Stacktrace: {}",
                   failure.what());
        SetSaveAside();
        return nullptr;
    }
}

// Builds and returns the state without assigning gameState, which is left to the caller. It also
// acts outside that state: it logs the starting money, marks this as the first play session and
// resets the stored frame rate.
std::shared_ptr<GameState> GameController::InitNewGameState() {
    auto state = std::make_shared<GameState>();
    state->softMoneyAmount = {Currency::SOFT, GameEconomy::startMoneyAmountSoft};
    // The starting money does not pass through Credit, so the lifetime total has to be set by hand
    // to agree with the balance.
    state->statistics.lifetimeSoftMoneyEarned = GameEconomy::startMoneyAmountSoft;
    AnalyticsManager::LogGainSoftCurrencyEvent(GameEconomy::startMoneyAmountSoft, "SoftCurrencyStartingAmount");
    for (const UpgradeData& upgrade : itemDatabase->upgradeTypes) state->RegisterUpgradeItem(&upgrade);
    state->rooms = CreateHardCodedRooms();
    // CalculateOfflineWheelSpins reads this later in Awake and fills the wheel instead of counting
    // refills.
    firstPlaySession = true;

    appSettings.targetFrameRate = AppSettings::DEFAULT_FRAME_RATE;
    ConfigManager::SaveAppSettings(appSettings);
    return state;
}

void GameController::StartNewGame() {
    Log::Info("- start new game");
    AbilityManager::SETUP_NEW_GAME = true;
    if (TaskManager* tasks = TaskManager::Instance()) tasks->SetupNewGame(gameState, itemDatabase);
    if (QuestManager* quests = QuestManager::Instance()) quests->StartTheFirstTutorial(true);
    // Cleared last: if a set-up call above throws, the state still counts as never played.
    gameState->firstTimePlaying = false;
}

void GameController::ContinueGame() {
    // Start passes this to SetupDailyQuests, which then sets the quests up as loaded rather than
    // new.
    _continueGameHappened = true;
    AbilityManager::SETUP_NEW_GAME = false;
    if (TaskManager* tasks = TaskManager::Instance()) tasks->SetupLoadedGame(gameState, itemDatabase);
}

void GameController::SetupDailyQuests(bool loadedGame) {
    auto* dailyQuests = Object().Get<DailyQuestManager>();
    if (!dailyQuests) {
        Log::Error("dailyQuestManager null");
    } else if (loadedGame) {
        dailyQuests->SetupLoadedGame();
    } else {
        dailyQuests->SetupNewGame();
    }
}

void GameController::ValidateOldPlayerSpinwheelUnlockedData() {
    if (gameState->reachedSpinwheel) return;
    // Exactly 15 minutes is not enough; 15.5 is. Both flags are then set together, since the first
    // alone would leave the wheel's tutorial marked as still to be done.
    if (gameState->statistics.lifetimePlayTime.TotalMinutes() <= MINUTES_UNTIL_WHEEL_IS_KNOWN) return;
    gameState->reachedSpinwheel = true;
    gameState->spinwheelTutorialComplete = true;
    Log::Warning("ValidateOldPlayerSpinwheelUnlockedData: reachedSpinwheel and spinwheelTutorialComplete set to true.");
}

void GameController::SetTargetFrameRate() {
    // A reference, so the correction below lands in appSettings and is saved with it. The default
    // must be one of the two accepted rates, or each launch would reject it again.
    int& frameRate = appSettings.targetFrameRate;
    if (frameRate != AppSettings::LOWER_FRAME_RATE && frameRate != AppSettings::HIGHER_FRAME_RATE) {
        Log::Warning(
            "GameController.SetTargetFrameRate appSettings has invalid targetFrameRate: {}. Setting to DEFAULT",
            frameRate);
        frameRate = AppSettings::DEFAULT_FRAME_RATE;
        ConfigManager::SaveAppSettings(appSettings);
    }
    Application::SetTargetFrameRate(frameRate);
}

// The answer holds for the whole run. With 14 stored and today the 15th, the first call clears the
// daily purchase flag, stores 15 and gives true. A second call would now find 15 and say no, but
// firstPlaySessionToday answers first. A relaunch on the same day gives false.
bool GameController::CheckIsThisFirstSessionOfTheDay() {
    if (firstPlaySessionToday) return true;
    const int today = DateTime::Now().Day();
    if (gameState->lastLoginDayOfMonth == today) return false;
    firstPlaySessionToday = true;
    gameState->boughtSpecialHardProductToday = false;
    gameState->lastLoginDayOfMonth = today;
    return true;
}

Routine GameController::CheckInGameNotifications() {
    co_await Seconds(0.1);
    TaskManager* tasks = TaskManager::Instance();
    BottomMenu* tabs = BottomMenu::Instance();
    // Both are looked up after the wait, so one that appears during it is still found. Without
    // either there is nothing to mark.
    if (!tasks || !tabs) co_return;
    if (tasks->IsAnyTaskComplete()) tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::TASKS, true);
    if (tasks->IsDailyGiftReady()) tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::SHOP, true);
}

Routine GameController::WaitForEggPool() {
    if (PhysEggBehaviour::initialPoolSpawnComplete) co_return;
    const SceneObject* poolObject = Scene::FindWithTag(PhysEggBehaviour::POOL_TAG);
    if (const ObjectPool* pool = poolObject ? poolObject->Get<ObjectPool>() : nullptr) {
        // Read once, so that the pool itself is not touched again after a wait, when it might have
        // been destroyed.
        const int preloadCount = pool->PreloadCount();
        // Either counter reaching the preload count ends the wait. For a pool of 30, 30 disabled
        // eggs are enough, while 15 of each are not.
        while (*PhysEggBehaviour::firstDisabledCount < preloadCount &&
               *PhysEggBehaviour::firstEnabledCount < preloadCount) {
            co_await Seconds(0.1);
        }
        co_await Seconds(0.5);
    } else {
        Log::Error("GameController.WaitForEggPool: no egg pool with the tag {}", PhysEggBehaviour::POOL_TAG);
        // Without a pool there is no count to watch, so a fixed wait stands in and the flag below
        // is still set.
        co_await Seconds(5);
    }
    PhysEggBehaviour::initialPoolSpawnComplete = true;
}

}  // namespace henvale
