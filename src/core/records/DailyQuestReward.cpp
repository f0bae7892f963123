/*
 * Builds the texts and icon of a quest reward from the quest's definition. The constructor
 * announces the base duration, and UpdateRevealTitle writes the text again from the quest's
 * current state.
 */
#include "core/records/DailyQuestReward.h"

#include <fmt/core.h>

#include "core/data/DailyQuestData.h"
#include "core/economy/GameEconomy.h"
#include "core/records/DailyQuest.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {
namespace {

std::string RevealTitle(const DailyQuestData& data, const char* change, float hours) {
    const auto describe = [&](const char* boost) {
        return fmt::format("{} {} for ALL chickens!\nDuration: {}h", boost, change, StringFormatUtility::Number(hours));
    };
    switch (data.questRewardType) {
        case DailyQuestData::QuestRewardType::HATCH_SPEED_INCREASE: return describe("Hatch speed");
        case DailyQuestData::QuestRewardType::AWAKE_TIME_INCREASE: return describe("Awake time");
    }
    // A reward type without a text of its own gets this title, which leaves out the duration.
    return "QUEST REWARD";
}

}  // namespace

// Only the addresses are kept, so the definition and the quest must outlive the reward. Growing or
// trimming the list that holds the quest can leave this pointer dangling.
DailyQuestReward::DailyQuestReward(const DailyQuestData& data, DailyQuest& quest)
    : dailyQuestData(&data), dailyQuest(&quest) {
    canDoubleWithAd = true;
    rewardAdMultiplier = GameEconomy::AD_MULTIPLIER_DAILY_QUEST_REWARD;
    rewardTitle = "Quest reward!";
    rewardRevealTitle = RevealTitle(data, "BOOST", data.rewardEffectTime);
    icon = data.rewardContainerSprite;
    rewardTypeForAnalytics = data.title;
}

void DailyQuestReward::UpdateRevealTitle() {
    // RewardHours reads rewardedAdWatched, so that flag must be set first. With a base of 2 hours
    // and an ad multiplier of 2, the text goes from 2 to 4 hours.
    rewardRevealTitle = RevealTitle(*dailyQuestData, "increased", dailyQuest->RewardHours(*dailyQuestData));
}

}  // namespace henvale
