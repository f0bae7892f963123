#pragma once

#include <string>

#include "platform/scene/Template.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Button;
class Image;
class LoadBar;
class Text;
struct TempMissionData;

/// Presents a mission, lets the player pick a level and extend the time, and starts the run.
class StartMissionDialog final : public DialogView<StartMissionDialog> {
public:
    /// The mission that the next opening shows; a random one for null.
    static inline ClassWide<const TempMissionData*> setItem;

    Handle<Text> missionTitle;
    Handle<Text> missionDescription;
    Handle<Image> missionIcon;
    Handle<Image> missionColoredPanel;
    Handle<Button> adButton;
    Handle<Button> buyButton;
    Handle<Button> startButton;
    Handle<Text> durationLabel;
    Handle<Text> greenPriceLabel;
    Handle<Text> levelLabel;
    Handle<Text> goalLabel;
    /// What the run can win; optional.
    Handle<Text> prizeLabel;
    Handle<LoadBar> durationBar;
    Handle<SceneObject> nextLevelButton;
    Handle<SceneObject> previousLevelButton;
    /// Takes the place of the two offers once one has been taken.
    Handle<SceneObject> extendedNotice;
    Template doubledMissionParticles;
    const AudioEventData* doubledMissionSound = nullptr;

    /// The seconds that the run will last, and those of an extended run.
    float duration = 10.3f;
    float doubledDuration = 0;

    /// Call it before `Show`.
    static void SetItem(const TempMissionData* data);
    /// Closes the tabs' dialogs first, while they are still on top.
    static void Show();

    void OnOpened() override;
    void OnClosed() override;

    void OnStartPressed();
    void NextLevelOnClick() { StepLevel(1, "NextLevelOnClick"); }
    void PreviousLevelOnClick() { StepLevel(-1, "PreviousLevelOnClick"); }
    void OnWatchAdPressed();
    void OnPurchaseDoublePressed();
    void OnAdFinished();
    void OnWatchAdFailed() { _watchAdPressed = false; }

private:
    static std::string PrizeText(int missionIndex, int level);

    void ShowMission();
    void UpdateUI();
    void StepLevel(int step, std::string_view buttonName);
    /// The guard of both offers.
    bool MayExtend(std::string_view buttonName);
    void OnDoubleTimeAchieved();

    const TempMissionData* _item = nullptr;
    bool _watchAdPressed = false;
    bool _doubleTimeAchieved = false;
};

}  // namespace henvale
