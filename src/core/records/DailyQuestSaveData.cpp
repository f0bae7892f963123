/*
 * Keeps the list of daily quests in step with the definition table, starts them, passes finished
 * tasks on to them and retires them when their boost ends. Definitions come from the manager, so
 * re-rolls and task reports do nothing while it is absent. Asking whether a reward is active also
 * changes state: that query is what notices an expired boost.
 */
#include "core/records/DailyQuestSaveData.h"

#include <algorithm>

#include "core/data/DailyQuestData.h"
#include "core/data/Rows.h"
#include "platform/device/Log.h"
#include "progression/daily/DailyQuestItem.h"
#include "progression/daily/DailyQuestManager.h"

namespace henvale {
namespace {

/// Null while the manager is absent or not set up.
const DailyQuestData* Definition(int id) {
    DailyQuestManager* manager = DailyQuestManager::Instance();
    return manager ? manager->FetchDailyQuestData(id) : nullptr;
}

// The callers pass the quest's position in the list as the definition id, so this relies on both
// orders matching. On failure the quest is left untouched.
bool Reroll(DailyQuest& quest, int index, const char* caller) {
    const DailyQuestData* data = Definition(index);
    if (!data) {
        Log::Error("DailyQuestSaveData.{} ERROR. Stacktrace: there is no definition of quest {}", caller, index);
        return false;
    }
    quest.ResetAndUpdateDailyQuest(*data);
    return true;
}

}  // namespace

void DailyQuestSaveData::LoadDailyQuestData(const std::vector<DailyQuestData>& dailyQuestData) {
    // Surplus quests are cut from the end by count; ids are not compared until the loop below.
    if (dailyQuests.size() > dailyQuestData.size()) {
        Log::Error(
            "WARNING: Had to remove {} items from dailyQuests list due to dailyQuests.Count > dailyQuestData.Length",
            dailyQuests.size() - dailyQuestData.size());
        dailyQuests.resize(dailyQuestData.size());
    }
    for (const DailyQuestData& data : dailyQuestData) {
        bool known = false;
        for (DailyQuest& quest : dailyQuests) {
            if (quest.dailyQuestId != data.databaseId) continue;
            quest.UpdateData(data);
            known = true;
        }
        // The new quest draws its tasks at once. Growing the list may move all quests, so pointers
        // fetched earlier must not be used after a load.
        if (!known) dailyQuests.emplace_back(data.databaseId, data.itemsNeededForCompletion);
    }
}

std::vector<DailyQuest*> DailyQuestSaveData::FetchActiveDailyQuests(bool fetchAlreadyRewardedQuests) {
    std::vector<DailyQuest*> active;
    for (DailyQuest& quest : dailyQuests) {
        if (quest.questActive && (fetchAlreadyRewardedQuests || !quest.rewardGiven)) active.push_back(&quest);
    }
    return active;
}

DailyQuest* DailyQuestSaveData::GetBasicDailyQuest() {
    if (dailyQuests.empty()) Log::Error("GetFirstDailyQuest ERROR. Stacktrace: there are no quests");
    return RowAt(dailyQuests, 0);
}

bool DailyQuestSaveData::CheckAndStartPossibleInactiveQuest() {
    // The start waits until the loop has seen the whole list, because a later quest can still
    // block it: with quest 0 fresh and quest 1 running, nothing starts.
    DailyQuest* next = nullptr;
    for (DailyQuest& quest : dailyQuests) {
        // A rewarded quest may still be active while its boost lasts, but it does not hold up the
        // next one.
        if (quest.rewardGiven) continue;
        if (quest.questActive || quest.questComplete) return false;
        if (!next) next = &quest;
    }
    if (next) next->StartQuest();
    return next != nullptr;
}

void DailyQuestSaveData::StartDailyQuest(int questId, bool resetQuestObjectivesFirst) {
    DailyQuest* quest = RowAt(dailyQuests, questId);
    if (!quest) {
        Log::Error("StartDailyQuest: Invalid questId: {}", questId);
        return;
    }
    // A re-roll makes the quest inactive, so StartQuest then restarts its clock. Without one, a
    // quest that is already running is left as it is. If the re-roll fails, the quest is not
    // started.
    if (!resetQuestObjectivesFirst || Reroll(*quest, questId, "StartDailyQuest")) quest->StartQuest();
}

void DailyQuestSaveData::ResetDailyQuests() {
    constexpr int NO_QUEST = -1;
    ResetDailyQuestsOtherThanGivenIndex(NO_QUEST);
}

void DailyQuestSaveData::ResetDailyQuestsOtherThanGivenIndex(int dailyQuestNotToReset) {
    for (int i = 0; i < Count(dailyQuests); ++i) {
        // Compares the quest's id, not its position in the list.
        if (dailyQuests[i].dailyQuestId == dailyQuestNotToReset) continue;
        // A missing definition ends the loop, so later quests keep their tasks while earlier ones
        // are already re-rolled.
        if (!Reroll(dailyQuests[i], i, "ResetDailyQuests")) return;
    }
}

bool DailyQuestSaveData::InformTaskComplete(int completeTaskId) {
    for (DailyQuest& quest : dailyQuests) {
        // SetTaskCompletion comes last because it changes the quest. The Definition test before it
        // also proves that the manager exists, which the sound calls below depend on.
        if (quest.questComplete || !Definition(quest.dailyQuestId) || !quest.SetTaskCompletion(completeTaskId))
            continue;

        const bool complete = quest.CheckDailyQuestCompletion();
        // Runs after the completion check, so the button sees the quest in its final state.
        if (DailyQuestItem* button = DailyQuestItem::Instance()) button->UpdateTaskCounter(&quest);
        if (complete) {
            DailyQuestManager::Instance()->PlayDailyQuestCompleteSFX();
        } else {
            DailyQuestManager::Instance()->PlayDailyQuestTaskCompleteSFX();
        }
        // Only the first quest that accepts the task is credited; a later quest with the same task
        // is not reached.
        return complete;
    }
    return false;
}

bool DailyQuestSaveData::IsDailyQuestRewardActive() {
    DailyQuestManager* manager = DailyQuestManager::Instance();
    if (!manager) {
        static LogOnce rewardActiveError;
        rewardActiveError.Error("IsDailyQuestRewardActive ERROR. Stacktrace: there is no DailyQuestManager");
        return false;
    }
    bool anyActive = false;
    // The loop does not stop at the first active reward, since the others may still have to be
    // retired.
    for (DailyQuest& quest : dailyQuests) {
        const DailyQuestData* data =
            quest.questComplete && quest.rewardGiven ? Definition(quest.dailyQuestId) : nullptr;
        if (!data) continue;

        // A 2-hour reward given at 10:00 counts as over at exactly 12:00, because the comparison
        // is strict.
        const bool lasts = quest.rewardStartTime.AddHours(quest.RewardHours(*data)) > DateTime::UtcNow();
        if (!lasts) quest.SetAsInactive();
        if (data->questRewardType == DailyQuestData::QuestRewardType::HATCH_SPEED_INCREASE) {
            manager->SetHatchSpeedRewardActive(lasts);
        }
        anyActive = anyActive || lasts;
    }
    return anyActive;
}

void DailyQuestSaveData::AddExtraAwakeSeconds(float howMany) {
    // Zero and NaN fail this test too and are only logged.
    if (howMany > 0) {
        questRewardChickenAwakeSecondsLeft += howMany;
    } else {
        Log::Error("AddExtraAwakeSeconds: Invalid amount: {}", howMany);
    }
}

void DailyQuestSaveData::UseExtraAwakeSeconds(float howMany) {
    // Using 130 seconds when 100 are banked leaves 0, not a debt.
    questRewardChickenAwakeSecondsLeft = std::max(questRewardChickenAwakeSecondsLeft - howMany, 0.0f);
}

}  // namespace henvale
