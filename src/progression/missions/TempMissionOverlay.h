#pragma once

#include <memory>

#include "core/data/TextContentData.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class Image;
class LoadBar;
class Text;
class TransformBounce;
struct AudioEventData;
struct RewardItem;
struct TempMissionData;

/// The base of the mini-games. It counts the time down, shows the score against the goal and holds the rest of the
/// game back; at the end it sets the reward and checks the level. The play screen creates and destroys it.
class TempMissionOverlay : public Component, public SingleInstance<TempMissionOverlay> {
public:
    static inline ClassWide<bool> isAnyMissionOverlayOpen;

    // The run's terms, which are set before it starts
    static inline ClassWide<int> MISSION_LEVEL{1};
    static inline ClassWide<int> SCORE_TO_REACH_NEXT_LEVEL{9999};
    static inline ClassWide<bool> USING_DOUBLED_TIME;

    /// Whether the run that ended last beat its level.
    static inline ClassWide<bool> justBeatTheLastLevel;

    /// Forgets a mission that went away with its scene.
    static void ClearRunningFlags();
    /// While the exit dialog lies over a run, its clock and its hens stand still.
    static bool IsInterrupted();

    Handle<LoadBar> missionTimerBar;
    Handle<Text> missionTimerLabel;
    /// Its image takes one of the two colours.
    Handle<SceneObject> scorePanel;
    Handle<Text> scoreText;
    Handle<TransformBounce> scoreBounce;
    Color belowGoalColor;
    Color goalReachedColor;
    TextContentData scoreType;
    bool showScore = true;
    const AudioEventData* startSound = nullptr;
    const AudioEventData* tickSound = nullptr;
    const AudioEventData* goalReachedSoundEffect = nullptr;
    /// Activated when the goal is reached, and for the last seconds.
    Handle<SceneObject> goalReachedEffect;
    Handle<SceneObject> hurryEffect;

    /// The mission that it runs, so that a play screen made again during the run can end it.
    const TempMissionData* mission = nullptr;

    void SetDuration(float dur) { duration = timeLeft = dur; }
    float TimeLeft() const { return timeLeft; }
    int CurrentScore() const { return currentScore; }
    void IncreaseScore(int byHowMuch);

protected:
    // An override of these calls the base's first.
    void Start() override;
    void Update() override;
    virtual void OnMissionComplete();

    virtual void UpdateScoreUI();
    virtual std::shared_ptr<RewardItem> GetMissionReward() = 0;

private:
    void CountDown();
    void ShowTimeLeft();
    void EndAgainIfStuck();

    double startTime = 0;
    float duration = 0;
    float timeLeft = 0;
    int _shownSeconds = -1;
    int currentScore = 0;
    bool missionDone = false;
    bool isThisMaxPossibleMissionLevel = false;
    bool _goalReached = false;
    Handle<Image> _scorePanelImage;
    bool _failSafeMissionDone = false;
    int _failSafeFrameCount = 0;
};

}  // namespace henvale
