#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Currency.h"
#include "platform/graphics/Sprite.h"
#include "ui/views/DialogView.h"

namespace henvale {

class CountingMoneyValueLabel;
class Image;
class Text;
struct RewardItem;

/// Shows a reward, lets a video multiply it once, and pays it. Set the reward, then `Show`.
/// A reward that is set is paid exactly once: when it is collected, or else when the dialog is closed, another reward
/// takes its place or the game quits. A save made before then counts it as paid.
class CollectRewardDialog : public DialogView<CollectRewardDialog> {
public:
    /// How the run went that earned a mission's reward.
    struct Verdict {
        bool goalMet = false;
        std::string score;  ///< Such as "Hits: 7 / 9".
    };

    Handle<SceneObject> rewardInfoPanel;
    Handle<SceneObject> rewardIconPanel;
    Handle<Image> rewardIcon;
    Handle<Text> title;
    /// A currency reward is revealed as a heap and an amount.
    Handle<Image> rewardHeap;
    Handle<CountingMoneyValueLabel> rewardAmountLabel;
    /// By currency.
    std::array<Sprite, EnumCount<Currency>()> heapSprites;
    /// Any other reward has a reveal title that is too long for a heading. It goes here.
    Handle<SceneObject> descriptionPanel;
    Handle<Text> descriptionText;
    Handle<SceneObject> canDoubleCollectPanel;
    Handle<Text> canDoubleCollectMultiplierText;
    Handle<SceneObject> tapToCollectPanel;
    Handle<SceneObject> revealRewardPanel;
    /// Stamped on a mission's reward; each says so with its own sound as it appears.
    Handle<SceneObject> goalMetStamp;
    Handle<SceneObject> goalMissedStamp;
    Handle<SceneObject> verdictScorePanel;
    Handle<Text> verdictScoreText;
    /// What cheers a reward: it stays away from one whose goal was missed, which is a consolation and not a win.
    std::vector<Handle<SceneObject>> cheers;
    /// Both optional.
    const AudioEventData* revealSound = nullptr;
    const MusicTrackData* collectMusic = nullptr;
    float collectRewardEffectDuration = 1;

    /// With `skipFirstPhase` the dialog opens with the reward revealed.
    static void SetRewardItem(std::shared_ptr<RewardItem> toItem, bool skipFirstPhase = false);
    /// Set after the reward, for the next opening; a new reward clears it.
    static void SetVerdict(Verdict verdict) { *_verdict = std::move(verdict); }
    /// Pays the reward that has been set, unless it has been paid already.
    static void PayUnpaidReward();
    /// That reward, or null.
    static const RewardItem* UnpaidReward() { return (*setReward).get(); }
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

private:
    void ActionAfterButtonCooldown() override { _collectRewardPressed = false; }

    void ShowWrappedReward();
    void ShowRevealTitle();
    void ShowButtons(const SceneObject* panel);
    void ShowVerdict(const std::optional<Verdict>& verdict);
    void CollectReward();
    Routine CollectRewardEffect();

    /// The reward that has been set and not yet paid.
    static inline ClassWide<std::shared_ptr<RewardItem>> setReward;
    static inline ClassWide<bool> _skipFirstPhase;
    static inline ClassWide<std::optional<Verdict>> _verdict;

    std::shared_ptr<RewardItem> _reward;
    RoutineId _collectRewardEffect;
    bool _rewardDoubled = false;
    bool _collectRewardPressed = false;
    bool _rewardAlreadyCollected = false;
};

}  // namespace henvale
