#pragma once

#include <vector>

#include "core/data/SpinWheelItemData.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Button;
class SpinWheelBehaviour;
class Text;

/// The prize wheel: a video buys one of the player's few spins, and the prize goes to the reward dialog.
class SpinWheelDialog : public DialogView<SpinWheelDialog> {
public:
    Handle<SpinWheelBehaviour> spinWheel;
    Handle<Text> spinsLeftLabel;
    Handle<Text> refillTimerLabel;
    /// Holds `spinsLeftLabel`. Shown only while the refill line does not count the spins itself.
    Handle<SceneObject> spinsLeftBadge;
    /// Either starts a spin.
    Handle<Button> spinButton;
    Handle<Button> spinButton2;
    /// Off whenever the back key is, so that a spin cannot be thrown away.
    Handle<Button> closeButton;
    /// Lights up the slice that was won.
    Handle<SceneObject> collectRewardOverlay;
    /// The slices, in their order around the wheel.
    std::vector<SpinWheelItemData> rewardsData;

    /// A video has been asked for and has not ended.
    bool adStarted = false;

    void OnOpened() override;

    void OnRollPressed();
    void OnAdFinished();
    void OnWatchAdFailed();
    void StartSpin();
    void OnSpinComplete(const SpinWheelItemData& reward);

private:
    void Update() override;
    void ActionAfterButtonCooldown() override;
    void OnApplicationQuit() override;

    void UpdateUI();

    /// What the labels were last written for.
    int _shownSpins = -1;
    int _shownRefillSeconds = 0;
};

}  // namespace henvale
