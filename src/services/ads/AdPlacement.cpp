/*
 * Maps each placement id to two plain functions, one that gives the reward and one that reports
 * failure. The ad manager can thus reach any owner without knowing the dialog types. Owners are
 * found at call time through their static instance, so a dialog may close while its video runs.
 */
#include "services/ads/AdPlacement.h"

#include <algorithm>
#include <array>

#include "progression/boosts/AdBoostStartDialog.h"
#include "progression/boosts/TimedGiftDialog.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "ui/shop/ShopDialog.h"

namespace henvale::AdPlacement {

namespace {

// The lambdas capture nothing, which lets them become function pointers in a compile-time table.
template <class Dialog>
constexpr Owner OwnedBy(std::string_view placementId) {
    return {.placementId = placementId,
            .giveReward =
                [] {
                    Dialog* dialog = Dialog::Instance();
                    if (dialog) dialog->OnAdFinished();
                    return dialog != nullptr;
                },
            .reportFailure =
                [] {
                    // A closed dialog is passed over silently, since no reward is lost.
                    if (Dialog::IsOpen()) Dialog::Instance()->OnWatchAdFailed();
                }};
}

// A new placement needs an entry here. Without one its reward is only logged as an unknown id, and
// its failure reaches nobody.
constexpr std::array OWNERS{
    OwnedBy<AdBoostStartDialog>(PROFIT_BOOST),
    OwnedBy<SpinWheelDialog>(SPIN_WHEEL),
    OwnedBy<ShopDialog>(FREE_HARD_MONEY),
    OwnedBy<StartMissionDialog>(DOUBLE_MISSION_TIME),
    OwnedBy<PrestigeStartDialog>(PRESTIGE_BOOST),
    OwnedBy<CollectRewardDialog>(COLLECT_REWARD),
    OwnedBy<TimedGiftDialog>(TIMED_GIFT),
    // The earnings are paid whether or not their dialog is still there.
    Owner{.placementId = OFFLINE_EARNINGS,
          .giveReward =
              [] {
                  OfflineEarningsDialog::OnAdFinished();
                  return true;
              },
          .reportFailure = OfflineEarningsDialog::OnWatchAdFailed},
};

}  // namespace

const Owner* FindOwner(std::string_view placementId) {
    // The whole id must match, including case. The result points into the static table, so it
    // stays valid and is not to be freed.
    const auto* owner = std::ranges::find(OWNERS, placementId, &Owner::placementId);
    return owner != OWNERS.end() ? owner : nullptr;
}

}  // namespace henvale::AdPlacement
