#pragma once

#include <string_view>
#include <vector>

#include "core/controller/AbstractDataManager.h"
#include "core/data/TaskData.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

struct AudioEventData;
struct DailyQuest;
struct DailyQuestData;
struct DailyQuestSaveData;
struct Task;

/// The scene's way in to the daily-quest records. It sits on the controller's object, whose polling drives the cycle.
/// The tasks that it hands out last until their quest is drawn anew.
class DailyQuestManager : public AbstractDataManager, public SingleInstance<DailyQuestManager> {
public:
    /// While it is set, hens lay half as fast again.
    static inline ClassWide<bool> HATCH_SPEED_REWARD_ACTIVE;

    const AudioEventData* dailyQuestComplete = nullptr;
    const AudioEventData* dailyQuestTaskComplete = nullptr;

    static void SetHatchSpeedRewardActive(bool active);

    void SetupNewGame();
    void SetupLoadedGame();

    // The tables
    /// Draws the tasks for a quest.
    std::vector<const TaskData*> GetDailyQuestTasks(int howMany);
    /// The first row for an id outside the table.
    const TaskData* GetDailyQuestTaskData(int id) const;
    const DailyQuestData* FetchDailyQuestData(int dailyQuestId);

    // The running quests
    /// Those of quests that have been rewarded are included.
    std::vector<Task*> GetTasksWithMatchingTypes(TaskData::TaskType type);
    std::vector<Task*> GetCurrentlyActiveDailyQuestTasks(bool orderCompletedTasksLast, bool includeCompletedTasks,
                                                         bool includeAlreadyRewardedQuests);
    /// The first active quest that has not been rewarded, or null.
    DailyQuest* GetActiveDailyQuest();
    bool IsAnyDailyQuestWaitingForReward();
    bool IsAnyDailyQuestActive(bool fetchAlreadyRewardedQuests);
    /// Also switches the hatch-speed boost on or off.
    bool IsDailyQuestRewardActive();

    bool StartNewQuestIfAllowed();
    /// Draws its tasks anew first.
    void StartDailyQuest(int questId);
    void ResetDailyQuests();
    void ResetOtherDailyQuests(int dailyQuestIndexNotToReset);

    // Feedback
    void InformTaskIsComplete(int taskId);
    static void UpdateDailyQuestItemTasks();
    void PlayDailyQuestCompleteSFX() const;
    void PlayDailyQuestTaskCompleteSFX() const;

private:
    void Awake() override { ClaimInstance(); }

    bool BeginSetup(std::string_view methodName);
    /// Null, after an error line, when there is none.
    DailyQuestSaveData* Record(std::string_view methodName);
    /// The same, for a change that replaces tasks: the quest button lets go of those it shows.
    DailyQuestSaveData* RecordToRedraw(std::string_view methodName);
};

}  // namespace henvale
