#pragma once

#include <memory>

#include "core/records/RewardItem.h"
#include "ui/views/DialogView.h"

namespace henvale {

class CountingMoneyValueLabel;

/// Presents what a purchase paid, and counts it into the top bar. The wallet has been credited already.
/// Set the rewards, then `Show`.
class IAPCollectDialog final : public DialogView<IAPCollectDialog> {
public:
    using Reward = std::shared_ptr<RewardItem>;

    static inline ClassWide<Reward> softReward;
    static inline ClassWide<Reward> hardReward;

    Handle<CountingMoneyValueLabel> rewardAmountSoft;
    Handle<CountingMoneyValueLabel> rewardAmountHard;
    const MusicTrackData* collectMusic = nullptr;
    float collectRewardEffectDuration = 1;

    static void SetRewardItem(Reward softItem, Reward hardItem = nullptr);
    static void SetSoftRewardItem(Reward softItem) { softReward = std::move(softItem); }
    static void SetHardRewardItem(Reward hardItem) { hardReward = std::move(hardItem); }

    void OnOpened() override;
    void OnClosed() override;
    void OnCollectPressed();

private:
    void Present(const Reward& reward, CountingMoneyValueLabel& label) const;
    MoneyValue CountDown(const Reward& reward, CountingMoneyValueLabel& label) const;
    Routine CollectReward();

    bool _collectRewardPressed = false;
};

}  // namespace henvale
