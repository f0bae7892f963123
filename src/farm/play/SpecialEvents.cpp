/*
 * Times the special egg's appearance and carries a mission from its start to its reward. The egg's
 * countdown is armed by StartSpecialEggTimer and used up when the egg appears, so it must be armed
 * again for the next one. A mission is held in _missionEnabled, _currentTempMission and the
 * overlay; OnTempMissionStart sets all three and OnTempMissionComplete winds them down. While
 * _missionEnabled is set, a second start is refused.
 */
#include "farm/play/PlayView.h"

#include "core/controller/Game.h"
#include "core/data/TempMissionData.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSlotCalculations.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/audio/AudioController.h"

namespace henvale {

namespace {

constexpr int SUPER_TAP_SOUNDS = 3;
constexpr int FRAMES_BETWEEN_SUPER_TAP_SOUNDS = 3;

bool KnowsTheBasics(const GameState& state) {
    return state.nestUpgradesTutorialComplete && state.startTutorialComplete && state.shopTutorialComplete &&
           state.tasksTutorialComplete && state.upgradesTutorialComplete;
}

bool IsAnyAbilityBoostRunning() {
    return GameEconomy::ABILITY_PROFIT_BOOST_ENABLED || ItemSlotCalculations::NO_STRESS_ABILITY_BOOST_RUNNING ||
           ItemSlotCalculations::LAY_EGG_ABILITY_BOOST_RUNNING;
}

}  // namespace

// The special egg

void PlayView::StartSpecialEggTimer() {
    specialEggTimerStarted = true;
    lastSpecialEggTime = Time::Now();
}

void PlayView::ResumeNormalSpecialEggActions() {
    // The exchange makes this work once per hiding. The flag is set only where specialEgg was
    // found to exist, and the egg is not touched when the flag is clear.
    if (std::exchange(_specialEggTempHidden, false)) specialEgg->Object().SetActive(true);
}

bool PlayView::MaySpecialEggAppear() const {
    if (QuestManager::startTutorialRunning || !QuestManager::letSpecialEggSpawn) return false;
    if (!IsCurrentRoomUnlocked() || playViewHidden || IsAnyAbilityBoostRunning()) return false;
    // The delay must be exceeded, not just reached: armed at 100 with a delay of 60, the egg may
    // appear once the time is past 160.
    return specialEggTimerStarted && Time::Now() - lastSpecialEggTime > Game::Economy().specialEggSpawnDelay;
}

void PlayView::ProcessSpecialEggDelay() {
    if (!specialEgg || !KnowsTheBasics(Game::State())) return;
    SceneObject& egg = specialEgg->Object();
    if (QuestManager::kitchenSpecialReadyTutorialRunning) {
        // Remembers only an egg that was out, so that resuming does not reveal one that had yet to
        // appear. Later calls find it inactive and leave the flag as it is.
        if (egg.IsActiveSelf()) _specialEggTempHidden = true;
        egg.SetActive(false);
        return;
    }
    if (!MaySpecialEggAppear()) return;
    egg.SetActive(true);
    specialEggTimerStarted = false;

    QuestManager* quests = QuestManager::Instance();
    if (!quests || quests->IsQuestLineComplete(QuestLine::SPECIAL_EGG)) return;
    // The egg appears even when something covers the screen; only its tutorial is put off. A flag
    // still set from an earlier time also keeps the tutorial from starting here.
    if (!IsInPlainView()) {
        startDelayedEggQuest = true;
    } else if (!startDelayedEggQuest) {
        quests->StartSpecialEggTutorial();
    }
}

// Missions

void PlayView::OnTempMissionStart(const TempMissionData& mission, float duration, int missionLevel,
                                  bool alreadyBeatThisLevel) {
    if (_missionEnabled) {
        Log::Warning("OnTempMissionStart: _missionEnabled already true");
        return;
    }
    // Looked up before any state changes, so a missing template leaves no half-started mission
    // behind.
    const Template* overlay = Templates::Find(mission.overlayTemplate);
    if (!overlay) {
        Log::Error("PlayView.OnTempMissionStart: there is no overlay template \"{}\".", mission.overlayTemplate);
        return;
    }

    _missionEnabled = true;
    GameController::OnTempMissionStart(&mission, missionLevel, alreadyBeatThisLevel);
    // Only the address is kept, so the mission data must outlive the mission.
    _currentTempMission = &mission;
    Log::Info("starting temp mission: {}, duration: {} sec", mission.title, duration);
    StartSpecialEggTimer();
    // Calls the setter directly, because OnToggleUpgradeViewPressed refuses once _missionEnabled
    // is set.
    if (_upgradesViewVisible) SetUpgradesViewVisible(false);

    _tempMissionOverlay = ViewManager::Instance()->OpenDialog(*overlay).Get<TempMissionOverlay>();
    _tempMissionOverlay->mission = &mission;
    _tempMissionOverlay->SetDuration(duration);
    if (mission.missionMusic) AudioController::Instance()->PlayTemporaryMusicLooped(mission.missionMusic);
}

void PlayView::OnTempMissionComplete() {
    // Comes before the cleanup, as the controller needs the mission pointer that is cleared below.
    Game::Controller().OnTempMissionComplete(_currentTempMission, TempMissionOverlay::MISSION_LEVEL,
                                             MissionManager::alreadyBeatCurrentLevel,
                                             TempMissionOverlay::justBeatTheLastLevel);
    _missionEnabled = false;
    TaskManager::Instance()->AddToLatestTaskProgress(TaskData::TaskType::SPECIAL_MISSION, 1);
    if (_tempMissionOverlay) {
        _tempMissionOverlay->Object().Destroy();
    } else {
        // Only logged, so that the music, the buttons and the reward are still dealt with.
        Log::Error("OnTempMissionComplete: tempMissionOverlay is null! Should not happen.");
    }
    _currentTempMission = nullptr;
    AudioController::Instance()->StopTemporaryMusic();
    disableRoomAndUpgradeButtons = false;
    CollectRewardDialog::Show();
}

void PlayView::ShowStartMissionDialogAfterDelay(float delay) {
    // A request made while one is waiting is dropped and does not restart the wait: 5 seconds,
    // then 2 seconds asked for a second later, still opens after the first 5.
    if (!_pendingStartMissionDialog.IsRunning()) _pendingStartMissionDialog = After(delay, StartMissionDialog::Show);
}

void PlayView::CheckRoomStatusForSuperTapMission() {
    const Room& room = Game::Controller().GetCurrentRoom();
    if (!room.unlocked || room.OccupiedSlotCount() == 0) SwitchToRoom(0);
}

void PlayView::OnSuperTap() {
    for (const auto& nest : ShownNests()) nest->SuperTap();
    if (superTapSound) StartRoutine(PlaySuperTapSounds());
}

Routine PlayView::PlaySuperTapSounds() {
    for (int sound = 0; sound < SUPER_TAP_SOUNDS; ++sound) {
        PlaySound(superTapSound);
        // Spaces the sounds out so that they start on frames 0, 3 and 6, counted from the first.
        for (int frame = 0; frame < FRAMES_BETWEEN_SUPER_TAP_SOUNDS; ++frame) co_await NextFrame();
    }
}

}  // namespace henvale
