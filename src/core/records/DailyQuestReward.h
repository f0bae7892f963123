#pragma once

#include "core/records/RewardItem.h"

namespace henvale {

struct DailyQuest;
struct DailyQuestData;

/// The boost that a finished daily quest has earned.
struct DailyQuestReward : RewardItem {
    /// Neither is null. The quest is the live record in the game state.
    const DailyQuestData* dailyQuestData;
    DailyQuest* dailyQuest;

    DailyQuestReward(const DailyQuestData& data, DailyQuest& quest);

    /// Call after an ad has lengthened the boost.
    void UpdateRevealTitle();
};

}  // namespace henvale
