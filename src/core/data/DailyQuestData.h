#pragma once

#include "core/data/AbstractData.h"
#include "core/data/EnumNames.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

/// The definition of a daily quest.
struct DailyQuestData : AbstractData {
    enum class DailyQuestType { COMPLETE_TASKS };
    enum class QuestRewardType { HATCH_SPEED_INCREASE, AWAKE_TIME_INCREASE };

    Sprite rewardSprite;
    /// The reward's icon in the collect dialog.
    Sprite rewardContainerSprite;
    DailyQuestType dailyQuestType = DailyQuestType::COMPLETE_TASKS;
    QuestRewardType questRewardType = QuestRewardType::HATCH_SPEED_INCREASE;
    /// Hours.
    float rewardEffectTime = 12;
    /// How many tasks it draws.
    int itemsNeededForCompletion = 3;
    int hoursUntilReset = 24;

    std::vector<const AbstractData*> GetItemDatabaseArray() const override;
    void AddNewDatabaseItem(const AbstractData& newItem) override;
};

constexpr auto EnumNames(DailyQuestData::DailyQuestType) {
    return std::array{"COMPLETE_TASKS"};
}

constexpr auto EnumNames(DailyQuestData::QuestRewardType) {
    return std::array{"HATCH_SPEED_INCREASE", "AWAKE_TIME_INCREASE"};
}

}  // namespace henvale
