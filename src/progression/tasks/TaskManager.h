#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/TaskData.h"
#include "platform/device/TimeSpan.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

struct GameState;
struct ItemDatabase;
struct Room;
struct Task;
struct TaskSaveData;

/// The scene's way in to the task records: it takes the game's progress reports, counts chickens, hands out the
/// daily gift and lights the tabs' markers. Until it is set up it ignores reports and finds nothing.
class TaskManager : public Component, public SingleInstance<TaskManager> {
public:
    /// Which colours `CountChickens` counts.
    struct ChickenColours {
        bool countAll = false;
        bool green = false;
        bool red = false;
        bool blue = false;
        bool brown = false;
        bool white = false;
        bool golden = false;
        bool silver = false;
        bool platinum = false;
        bool ruby = false;
        bool emerald = false;
        bool diamond = false;
    };

    static TaskManager* Instance() { return FindInstance(); }

    /// "999", "1.0k", "1.5M", "2.0B".
    static std::string TaskIntegerFormat(int n);

    /// Starts every task, and the gift cycle, afresh.
    void SetupNewGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase);
    void SetupLoadedGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase);

    // Progress reports
    void AddToLatestTaskProgress(TaskData::TaskType type, int howMuchToAdd);
    void AddToBuyChickenProgress(int howMuchToAdd, int chickId);
    void SetChickenProgress(bool calledFromTasksView);
    void SetRoomProgress(bool calledFromTasksView);

    // The tasks
    /// Works out the current task of each type afresh; null where a type has run out.
    std::vector<const TaskData*> GetLatestTasks();
    Task* GetTaskWithId(int id);
    const TaskData* GetTaskDataWithId(int id) const;
    int GetTasksCount() const;
    int GetTaskDataListCount() const;
    std::string CountTasksWithDuplicateId() const;
    /// The daily gift does not count.
    bool IsAnyTaskComplete() const;
    /// The complete ones first, without nulls.
    std::vector<const TaskData*> CreateTaskListInOrderOfCompletion(const std::vector<const TaskData*>& tasks);
    /// The ids of the current tasks, padded with -1.
    static std::vector<int> FindIncompleteTasks(int howManyToFind, bool includeDailyGiftTask);

    // A task has reached its target: light its tab, unless the player is looking at it already.
    static void OnTaskComplete(int taskId, bool setProgress, bool calledFromTasksView);
    static void OnAddTaskComplete(int taskId) { OnTaskComplete(taskId, false, false); }
    static void OnSetTaskComplete(int taskId, bool calledFromTasksView) {
        OnTaskComplete(taskId, true, calledFromTasksView);
    }

    // Counting the farm (ChickenCounts.cpp). The farm-wide counts include unhatched eggs.
    int CountChickens(const ChickenColours& colours) const;
    int CountChickens() const { return CountChickens({.countAll = true}); }
    int CountGreenChickens() const { return CountChickens({.green = true}); }
    int CountRedChickens() const { return CountChickens({.red = true}); }
    int CountBlueChickens() const { return CountChickens({.blue = true}); }
    int CountBrownChickens() const { return CountChickens({.brown = true}); }
    int CountWhiteChickens() const { return CountChickens({.white = true}); }
    int CountGoldenChickens() const { return CountChickens({.golden = true}); }
    int CountSilverChickens() const { return CountChickens({.silver = true}); }
    int CountPlatinumChickens() const { return CountChickens({.platinum = true}); }
    int CountRubyChickens() const { return CountChickens({.ruby = true}); }
    int CountEmeraldChickens() const { return CountChickens({.emerald = true}); }
    int CountDiamondChickens() const { return CountChickens({.diamond = true}); }
    static int RoomChickenCount(const Room* room, bool countEggsAsChickens);
    int LaboratoryChickenCount(bool countEggsAsChickens, int laboratoryIndex) const;
    /// The nests whose chicken has hatched.
    static std::vector<int> GetAllChickenIndexesFromRoom(const Room* room);
    /// Both give -1 when there is none.
    static int GetRandomChickenIndexFromRoom(const Room* room);
    int GetRandomChickenIndexFromLaboratory(int labIndex) const;
    int CountUnlockedRooms() const;

    // The daily gift (DailyGift.cpp)
    const TaskData* GetDailyGiftTaskData();
    /// The days claimed in this cycle, 0 to 6.
    int GetCurrentDailyGiftDayIndex();
    /// The next gift is the last of its cycle.
    bool IsDailyGiftRewardSpecial();
    /// Both mark the day as claimed.
    MoneyValue GetSpecialGiftReward();
    MoneyValue GetDailyGiftReward();
    /// Negative once the gift is due.
    TimeSpan DailyGiftTimeLeft() const;
    /// Whether fewer than that many minutes are left.
    bool DailyGiftTimeLeft(float minutes) const;
    /// The gift's status text. Asking is what completes the gift's task once it is due.
    std::string GetDailyGiftTime();
    bool IsDailyGiftReady();
    void ResetDailyGiftTimer();

private:
    void Awake() override { ClaimInstance(); }

    void Setup(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase);
    /// Null until it is set up.
    TaskSaveData* Record() const;
    const Room* FindLaboratory(int laboratoryIndex) const;
    bool IsDailyGiftRewardSpecial(int dayIndex) const;

    bool _initialized = false;
    std::shared_ptr<GameState> _gameState;
    const ItemDatabase* _itemDatabase = nullptr;
};

}  // namespace henvale
