#pragma once

#include <memory>
#include <string>

#include "ui/views/DialogView.h"

namespace henvale {

class CountingMoneyValueLabel;
class Image;
class Text;
struct RewardItem;

/// Shows a reward, lets a video multiply it once, and pays it. Set the reward, then `Show`.
/// A reward that is set is paid exactly once: when it is collected, or else when the dialog is closed, another reward
/// takes its place or the game quits.
class CollectRewardDialog : public DialogView<CollectRewardDialog> {
public:
    Handle<SceneObject> rewardInfoPanel;
    Handle<SceneObject> rewardIconPanel;
    Handle<Image> rewardIcon;
    Handle<Text> title;
    Handle<CountingMoneyValueLabel> rewardAmountLabel;
    Handle<SceneObject> canDoubleCollectPanel;
    Handle<Text> canDoubleCollectMultiplierText;
    Handle<SceneObject> tapToCollectPanel;
    Handle<SceneObject> revealRewardPanel;
    /// Optional.
    const MusicTrackData* collectMusic = nullptr;
    float collectRewardEffectDuration = 1;

    /// With `skipFirstPhase` the dialog opens with the reward revealed.
    static void SetRewardItem(std::shared_ptr<RewardItem> toItem, bool skipFirstPhase = false);
    /// How long to count up to the amount: small ones are counted one by one.
    static float CalculateOptimalRewardEffectDuration(const RewardItem* rewardItem, float defaultValue);

    void OnOpened() override;
    void OnClosed() override;

    void OnRevealRewardValuePressed();
    void OnWatchAdPressed();
    void OnCollectPressed();
    void OnAdFinished();
    void OnWatchAdFailed();
    void ResetSecurity();
};

}  // namespace henvale
