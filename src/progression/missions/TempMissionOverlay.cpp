/*
 * Runs the clock, the score panel and the ending that the mini-games share. `Start` puts the
 * farm's menus away and empties the pile, then `Update` counts down until the time is up and
 * `OnMissionComplete` is called. Meanwhile `IncreaseScore` drives the panel and its one-time
 * celebration. The ending brings the menus back, gives the reward to CollectRewardDialog, lets
 * MissionManager raise the level and reports the verdict. If the overlay is still updating well
 * after that, the ending is run one more time.
 */
#include "progression/missions/TempMissionOverlay.h"

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "core/data/TempMissionData.h"
#include "farm/play/PlayView.h"
#include "farm/specials/RoomSpecialManager.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "progression/missions/TempMissionOverlayHyperactive.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "ui/audio/AudioController.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/effects/TransformBounce.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/hud/LoadBar.h"

namespace henvale {

namespace {

constexpr int FAIL_SAFE_FRAMES = 60;
/// The last seconds tick.
constexpr int HURRY_SECONDS = 5;

void ShowSpecialButtons(bool show) {
    if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) specials->ShowSpecialButtons(show);
}

}  // namespace

// These flags are class-wide and so outlive the overlay that set them; clearing those of all the
// mission kinds together means the caller need not know which one ran.
void TempMissionOverlay::ClearRunningFlags() {
    isAnyMissionOverlayOpen = false;
    TempMissionOverlayHyperactive::hyperActiveMissionRunning = false;
    TempMissionOverlayDuckHunt::chickHuntIsRunning = false;
    TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning = false;
    PlayView::disableRoomAndUpgradeButtons = false;
    PlayView::playViewHidden = false;
}

bool TempMissionOverlay::IsInterrupted() {
    return isAnyMissionOverlayOpen && ExitGameDialog::IsOpen();
}

void TempMissionOverlay::Start() {
    ClaimInstance();
    PlayView& playView = *PlayView::Instance();
    playView.HideMenus();
    if (SelectEggDialog::IsOpen()) {
        SelectEggDialog::Hide();
        Log::Warning("TempMissionOverlay.Start: Closed SelectEggDialog since it was still open.");
    }
    ShowSpecialButtons(false);
    isAnyMissionOverlayOpen = true;
    startTime = Time::Now();

    // The reward is the pile that the run leaves, so it must start empty.
    playView.OnCollectPilePressed(/*overrideUpgradesViewCheck=*/true, /*overrideMissionCheck=*/true);
    if (const TempMissionData* mission = playView.CurrentTempMission()) {
        // Read before `UpdateScoreUI`, whose text for a reached goal depends on it. Without a
        // current mission the field keeps its value.
        isThisMaxPossibleMissionLevel = MissionManager::IsMaxPossibleLevel(mission->databaseIndex, MISSION_LEVEL);
    }
    UpdateScoreUI();
    PlaySound(startSound);
}

// The clock

void TempMissionOverlay::Update() {
    if (missionDone) {
        EndAgainIfStuck();
    } else {
        CountDown();
    }
}

void TempMissionOverlay::CountDown() {
    if (GameController::pauseTimers) {
        startTime = Time::Now();
    } else if (IsInterrupted()) {
        // Moves the start along with the clock so that the time left stands still. With 12 of 30
        // seconds left the start becomes 18 seconds ago, and the subtraction below gives 12 again.
        startTime = Time::Now() - (duration - timeLeft);
    }
    timeLeft = duration - static_cast<float>(Time::Now() - startTime);
    if (timeLeft > 0) {
        ShowTimeLeft();
    } else if (PlayView::Instance()) {
        // Set before the call, so that the next update goes to the fail-safe and not through the
        // countdown again.
        missionDone = true;
        OnMissionComplete();
    } else {
        // `missionDone` stays false on this path, so the next update tries to end the run again.
        Log::Error(
            "PlayView.Instance was null when trying to end a mission. Should not happen. Attempting to show play view "
            "again.");
        PlayView::Show();
    }
}

void TempMissionOverlay::ShowTimeLeft() {
    missionTimerBar->SetProgress(timeLeft / duration);
    const auto seconds = static_cast<int>(timeLeft);
    // The exchange stores the new second and returns the old one, so the label and the tick below
    // run once a second and not on each update.
    if (std::exchange(_shownSeconds, seconds) == seconds) return;
    missionTimerLabel->SetText(StringFormatUtility::AnalogTime(TimeSpan::FromSeconds(timeLeft)));
    // The fraction has been cut off, so 4.9 seconds counts as 4: the ticks fall on 4, 3, 2, 1 and
    // 0.
    if (seconds >= HURRY_SECONDS) return;
    if (hurryEffect) hurryEffect->SetActive(true);
    PlaySound(tickSound);
}

void TempMissionOverlay::EndAgainIfStuck() {
    // The first update after the end only notes that it happened; the ones after it are counted,
    // and the 60th tries again. The test for equality allows a single retry.
    if (!std::exchange(_failSafeMissionDone, true)) {
        Log::Warning("WARNING: TempMissionDialog.missionDone already true.");
    } else if (++_failSafeFrameCount == FAIL_SAFE_FRAMES) {
        Log::Warning("WARNING: Trying to End Mission one more time.");
        // Updates are switched off before the retry, so no further countdown or fail-safe follows
        // it.
        SetUpdating(false);
        OnMissionComplete();
    }
}

// The score

void TempMissionOverlay::IncreaseScore(int byHowMuch) {
    currentScore += byHowMuch;
    UpdateScoreUI();
    if (scoreBounce) scoreBounce->BounceOnce();
}

void TempMissionOverlay::UpdateScoreUI() {
    if (!scorePanel) return;
    scorePanel->SetActive(showScore);
    if (!showScore) return;

    // The goal is the one that `SetupNewMission` published, already doubled for an extended run.
    const int goal = SCORE_TO_REACH_NEXT_LEVEL;
    const std::string score = fmt::format("{}: {}", scoreType.GetContent(), currentScore);
    const bool reached = currentScore >= goal;
    // Looked up on first use and kept, since this runs at each change of score.
    if (!_scorePanelImage) _scorePanelImage = scorePanel->Get<Image>();
    _scorePanelImage->color = reached ? goalReachedColor : belowGoalColor;
    if (!reached) {
        scoreText->SetText(fmt::format("{}/{}", score, goal));
        return;
    }
    // Reaching the goal drops it from the text: 90 of 100 shows as a fraction, while 100 shows the
    // message and the score alone.
    scoreText->SetText((isThisMaxPossibleMissionLevel ? "Last level finished! " : "Next Level unlocked! ") + score);
    // The text goes on following the score, but the sound and the effect come only the first time.
    if (std::exchange(_goalReached, true)) return;
    PlaySound(goalReachedSoundEffect);
    if (goalReachedEffect) goalReachedEffect->SetActive(true);
}

// The end

void TempMissionOverlay::OnMissionComplete() {
    ShowSpecialButtons(true);
    isAnyMissionOverlayOpen = false;
    PlayView::disableRoomAndUpgradeButtons = false;
    // Before the level-up, since the reward is that of the level just played.
    CollectRewardDialog::SetRewardItem(GetMissionReward(), /*skipFirstPhase=*/true);

    PlayView& playView = *PlayView::Instance();
    playView.ShowMenus();
    const TempMissionData* mission = playView.CurrentTempMission();
    if (!mission) {
        Log::Error("TempMissionOverlay.OnMissionComplete: PlayView.Instance.CurrentTempMission is null. gameObject: {}",
                   Object().name);
    }
    // True for a win at any level, not just the final one, and false without a mission. The
    // level-up changes the save but not `MISSION_LEVEL` or the overlay's goal.
    justBeatTheLastLevel = mission && MissionManager::Instance()->CheckForLevelUp(mission->databaseIndex, currentScore,
                                                                                  MISSION_LEVEL, USING_DOUBLED_TIME);
    // The goal here is therefore still that of the level just played: a score of 120 against 100
    // counts as met even though the saved level has moved on.
    CollectRewardDialog::SetVerdict(
        {.goalMet = currentScore >= SCORE_TO_REACH_NEXT_LEVEL,
         .score = fmt::format("{}: {} / {}", scoreType.GetContent(), currentScore, *SCORE_TO_REACH_NEXT_LEVEL)});
}

}  // namespace henvale
