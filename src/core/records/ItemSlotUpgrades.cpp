/*
 * Prices and applies level upgrades of a nest slot, with stars won at fixed milestone levels.
 * GetNextLevelPrice fixes how many levels the next purchase buys and stores that step;
 * OnUpgradeLevel later adds the stored step, so the price has to be asked for first. Both stop at
 * the milestone that starLevel selects from the economy's table.
 */
#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/Rows.h"
#include "core/economy/GameEconomy.h"
#include "core/records/ItemSlot.h"
#include "services/analytics/AnalyticsManager.h"

namespace henvale {
namespace {

// A slot with every star has starLevel one past the last row, which makes Milestone return 0.
static_assert(GameEconomy::slotUpgradeMilestones.size() == ItemSlot::MAX_STAR_LEVEL);
static_assert(GameEconomy::slotUpgradeMilestones.back() == ItemSlot::_maxUpgradeLevel);

/// The level that wins the star after `stars`, or 0 when there is no such star.
int Milestone(int stars) {
    const int* level = RowAt(GameEconomy::slotUpgradeMilestones, stars);
    return level ? *level : 0;
}

/// The price in the shown room of going from one level to another.
float PriceOfLevels(GameController& game, int from, int to) {
    // `from` is included and `to` is not: 3 to 6 adds the prices at levels 3, 4 and 5. Each price
    // is rounded before it is added. A `to` at or below `from` costs 0.
    float sum = 0;
    for (int level = from; level < to; ++level) {
        sum += GameEconomy::CalculateNextNestUpgradeLevelPrice(level, game.RoomIndex()).RoundedAmount();
    }
    return sum;
}

}  // namespace

int ItemSlot::GetNextMilestone() const {
    return Milestone(starLevel);
}

int ItemSlot::GetCurrentMilestone() const {
    return Milestone(starLevel - 1);
}

int ItemSlot::GetTotalMilestoneProgressNeeded() const {
    GameController* game = GameController::InstanceOrNull();
    // Without the index check, a slot with every star would get 0 minus its last milestone, a
    // negative span.
    if (!game || !IsValidIndex(game->GetSlotUpgradeMilestoneListForThisRoom(), starLevel)) return 0;
    return GetNextMilestone() - GetCurrentMilestone();
}

MoneyValue ItemSlot::GetNextLevelPrice() {
    // The step never crosses a milestone: at level 20 with an increment of 10 and a milestone of
    // 25, the target is 25 and the stored step 5. With every star won the milestone is 0, so the
    // step and the price are both 0.
    const int target = std::min(GetNextMilestone(), upgradeLevel + *UPGRADE_LEVEL_INCREMENT);
    upgradeLevelIncrementForNextUpgrade = std::max(target - upgradeLevel, 0);
    GameController* game = GameController::InstanceOrNull();
    return {Currency::SOFT, game ? PriceOfLevels(*game, upgradeLevel, target) : 0};
}

float ItemSlot::TotalCostToNextStarLevel() const {
    constexpr float UNAFFORDABLE = 1e15f;
    GameController* game = GameController::InstanceOrNull();
    // Without a controller the cost is huge rather than 0, so it can't pass for a free star.
    return game ? PriceOfLevels(*game, upgradeLevel, GetNextMilestone()) : UNAFFORDABLE;
}

bool ItemSlot::OnUpgradeLevel(int slotIndex, float price) {
    upgradeLevel += upgradeLevelIncrementForNextUpgrade;
    AnalyticsManager::LogSlotUpgrade(slotIndex, price);
    // The stored step ends at the milestone at the latest, so one upgrade wins at most one star.
    // The milestone is read before starLevel moves on to the next.
    if (upgradeLevel < GetNextMilestone()) return false;
    ++starLevel;
    AnalyticsManager::LogUpgradeMilestone(slotIndex, starLevel);
    return true;
}

float ItemSlot::GetNestGoldenEggChance() const {
    return GameEconomy::GetNestGoldenEggChance(starLevel, upgradeLevel);
}

}  // namespace henvale
