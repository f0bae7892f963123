/*
 * Connects the rest of the game to the task record kept inside the game state. One of the two
 * setup methods has to run first, for a new or a loaded game, and after that the methods reach the
 * record through `Record`. Until setup succeeds, progress calls do nothing and queries return
 * null, zero, false or an empty result. The definitions come from the item database, and the
 * record holds each task's progress, so many calls pass the definitions along to the record.
 * `OnTaskComplete` turns a finished task into a marker on the bottom menu.
 */
#include "progression/tasks/TaskManager.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "progression/daily/TaskListDailyGiftBehavior.h"
#include "progression/tasks/TasksDialog.h"
#include "ui/format/StringFormatUtility.h"
#include "ui/hud/BottomMenu.h"
#include "ui/shop/ShopDialog.h"

namespace henvale {

namespace {

// The state is tested first because the cooldown is read through it. The gift is pointed out only
// while the shop is closed, no cooldown runs and no gift has been claimed in this session.
bool ShouldPointOutGift() {
    const GameState* state = Game::StateOrNull();
    return state && !ShopDialog::IsOpen() && !state->cheatPrevention.DailyGiftOnCooldown() &&
           !TaskListDailyGiftBehavior::GIFT_CLAIMED_IN_THIS_SESSION;
}

}  // namespace

// Units are tried from the largest down, and the first that fits is used: 2,500,000 gives "2.5M"
// and 1,500 gives "1.5k". Numbers below 1,000, negative ones included, are written out in full.
std::string TaskManager::TaskIntegerFormat(int n) {
    constexpr std::pair<double, const char*> UNITS[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "k"}};
    for (const auto& [unit, suffix] : UNITS) {
        if (n >= unit) return StringFormatUtility::Grouped(n / unit, 1) + suffix;
    }
    return std::to_string(n);
}

// Both pointers are stored even if one is null, and `_initialized` then stays false and keeps the
// other methods off them. The game state is shared, but the database is a plain pointer and must
// outlive its use here.
void TaskManager::Setup(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase) {
    _gameState = std::move(gameState);
    _itemDatabase = itemDatabase;
    _initialized = _gameState && _itemDatabase;
    if (!_itemDatabase) {
        Log::Error("ERROR TaskManager.SetupTaskManager: given itemDatabase null.");
    } else if (!_gameState) {
        Log::Error("ERROR TaskManager.SetupTaskManager: given gameState null.");
    }
}

void TaskManager::SetupNewGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase) {
    Setup(std::move(gameState), itemDatabase);
    // `emplace` replaces any record that the state already holds, so this must not be run on a
    // loaded game.
    if (_initialized) _gameState->taskSaveData.emplace(_itemDatabase->taskDataObjects);
}

void TaskManager::SetupLoadedGame(std::shared_ptr<GameState> gameState, const ItemDatabase* itemDatabase) {
    Setup(std::move(gameState), itemDatabase);
    if (!_initialized) return;
    if (!_gameState->taskSaveData) {
        Log::Error(
            "ERROR TaskManager.Start: Loaded game with a null TaskSaveData object. Recreating it... but shouldn't "
            "happen!");
        _gameState->taskSaveData.emplace(_itemDatabase->taskDataObjects);
    }
    // Runs for a recreated record as well as for one that came with the save.
    _gameState->taskSaveData->CheckForNewTasks(_itemDatabase->taskDataObjects);
}

// The single gate to the record. The pointer leads into an optional in the game state, so don't
// keep it across a setup, which may build a new record in its place.
TaskSaveData* TaskManager::Record() const {
    return _initialized && _gameState->taskSaveData ? &*_gameState->taskSaveData : nullptr;
}

void TaskManager::AddToLatestTaskProgress(TaskData::TaskType type, int howMuchToAdd) {
    if (TaskSaveData* record = Record()) record->AddToLatestTaskProgress(type, howMuchToAdd);
}

void TaskManager::AddToBuyChickenProgress(int howMuchToAdd, int chickId) {
    if (TaskSaveData* record = Record()) record->AddToChickenProgress(howMuchToAdd, chickId);
}

void TaskManager::SetChickenProgress(bool calledFromTasksView) {
    if (TaskSaveData* record = Record())
        record->SetChickenProgress(_itemDatabase->taskDataObjects, calledFromTasksView);
}

void TaskManager::SetRoomProgress(bool calledFromTasksView) {
    if (TaskSaveData* record = Record()) {
        // Passes the number of rooms unlocked now and not an increase, so repeating the call does
        // not add up.
        record->SetProgress(_itemDatabase->taskDataObjects, TaskData::TaskType::ROOM, CountUnlockedRooms(),
                            calledFromTasksView);
    }
}

std::vector<const TaskData*> TaskManager::GetLatestTasks() {
    TaskSaveData* record = Record();
    if (!record) return {};
    return record->GetLatestTasks(_itemDatabase->taskDataObjects);
}

Task* TaskManager::GetTaskWithId(int id) {
    TaskSaveData* record = Record();
    return record ? record->GetTaskWithId(id) : nullptr;
}

const TaskData* TaskManager::GetTaskDataWithId(int id) const {
    return _initialized ? RowAt(_itemDatabase->taskDataObjects, id) : nullptr;
}

int TaskManager::GetTasksCount() const {
    const TaskSaveData* record = Record();
    return record ? record->GetTasksCount() : 0;
}

int TaskManager::GetTaskDataListCount() const {
    return _initialized ? Count(_itemDatabase->taskDataObjects) : 0;
}

std::string TaskManager::CountTasksWithDuplicateId() const {
    const TaskSaveData* record = Record();
    return record ? record->CountTasksDuplicateIds() : std::string();
}

bool TaskManager::IsAnyTaskComplete() const {
    if (!_gameState) Log::Error("taskmanager. _gamestate null");
    const TaskSaveData* record = Record();
    // The daily gift is left out, so a ready gift alone does not make this true.
    return record && record->IsAnyTaskComplete(/*skipDailyGift=*/true);
}

std::vector<const TaskData*> TaskManager::CreateTaskListInOrderOfCompletion(const std::vector<const TaskData*>& tasks) {
    std::vector<const TaskData*> ordered = tasks;
    // Has to come before the partition, whose test reads `taskComplete` without checking for null.
    std::erase_if(ordered, [this](const TaskData* data) { return !data || !GetTaskWithId(data->taskId); });
    // Completed tasks move to the front and each group keeps its order. If only B and D of A, B,
    // C, D are complete, the result is B, D, A, C.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [this](const TaskData* data) { return GetTaskWithId(data->taskId)->taskComplete; });
    return ordered;
}

std::vector<int> TaskManager::FindIncompleteTasks(int howManyToFind, bool includeDailyGiftTask) {
    TaskManager* manager = Instance();
    if (!manager) {
        Log::Error("ERROR FindIncompleteTasks: TaskManager.Instance null");
        return {};
    }
    std::vector<int> ids;
    for (const TaskData* data : manager->GetLatestTasks()) {
        if (data && (includeDailyGiftTask || data->taskType != TaskData::TaskType::DAILY_GIFT))
            ids.push_back(data->taskId);
    }
    // Brings the list to exactly the length asked for. With ids 4 and 9, asking for 3 gives 4, 9,
    // -1 and asking for 1 gives 4. The `max` matters because `resize` takes an unsigned size, in
    // which a negative number would become huge.
    ids.resize(std::max(howManyToFind, 0), -1);
    return ids;
}

void TaskManager::OnTaskComplete(int taskId, bool setProgress, bool calledFromTasksView) {
    BottomMenu* tabs = BottomMenu::Instance();
    // Progress set from the tasks view needs no marker, as the player is already looking at the
    // list.
    if (!tabs || (setProgress && calledFromTasksView)) return;
    if (taskId != TaskSaveData::DAILY_GIFT_TASK_INDEX) {
        if (!TasksDialog::IsOpen()) tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::TASKS, true);
    } else if (!setProgress && ShouldPointOutGift()) {
        tabs->SetNotificationsMarker(BottomMenu::BottomMenuButtons::SHOP, true);
    }
}

}  // namespace henvale
