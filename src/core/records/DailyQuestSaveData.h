#pragma once

#include <vector>

#include "core/records/DailyQuest.h"

namespace henvale {

/// One quest for each definition, and the awake time that quest rewards have banked.
struct DailyQuestSaveData {
    std::vector<DailyQuest> dailyQuests;
    float questRewardChickenAwakeSecondsLeft = 0;

    DailyQuestSaveData() = default;
    explicit DailyQuestSaveData(const std::vector<DailyQuestData>& dailyQuestData) {
        LoadDailyQuestData(dailyQuestData);
    }

    /// Brings the list into line with the table, and re-rolls overdue quests.
    void LoadDailyQuestData(const std::vector<DailyQuestData>& dailyQuestData);

    std::vector<DailyQuest>& FetchCurrentDailyQuests() { return dailyQuests; }
    std::vector<DailyQuest*> FetchActiveDailyQuests(bool fetchAlreadyRewardedQuests);
    /// The first quest, or null.
    DailyQuest* GetBasicDailyQuest();

    /// Starts the first fresh quest, unless one is running or waiting for its reward to be collected.
    bool CheckAndStartPossibleInactiveQuest();
    void StartDailyQuest(int questId, bool resetQuestObjectivesFirst);
    void ResetDailyQuests();
    void ResetDailyQuestsOtherThanGivenIndex(int dailyQuestNotToReset);

    /// True when that task completed its quest.
    bool InformTaskComplete(int completeTaskId);
    /// Also switches the hatch-speed boost on or off, and retires quests whose reward has run out.
    bool IsDailyQuestRewardActive();

    void AddExtraAwakeSeconds(float howMany);
    void UseExtraAwakeSeconds(float howMany);
};

}  // namespace henvale
