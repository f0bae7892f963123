/*
 * Stands between the scene and the daily-quest record in the game state, and looks up quest and
 * task rows in the item database. One of the two setup calls has to fill the record first; most
 * later calls fetch it through `Record`, which logs and returns null if it is absent. Calls that
 * replace tasks go through `RecordToRedraw`, so the quest button drops its task pointers
 * beforehand. The task pointers returned here lead into the record itself, so a change made
 * through them changes the saved quest.
 */
#include "progression/daily/DailyQuestManager.h"

#include <algorithm>

#include "core/data/ItemDatabase.h"
#include "core/records/GameState.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "progression/daily/DailyQuestItem.h"
#include "ui/audio/AudioController.h"
#include "ui/hud/RightContent.h"

namespace henvale {

void DailyQuestManager::SetHatchSpeedRewardActive(bool active) {
    const bool wasActive = std::exchange(*HATCH_SPEED_REWARD_ACTIVE, active);
    // Only a switch from off to on redraws the room's slots. The flag is already set by then, so
    // the redraw can see the new value.
    if (PlayView* play = PlayView::Instance(); play && active && !wasActive) play->UpdateCurrentRoomItemSlotsUI();
}

bool DailyQuestManager::BeginSetup(std::string_view methodName) {
    if (!IsInitialized(methodName)) return false;
    // Claims the instance if `Awake` hasn't yet, so that `Instance()` works for code reached
    // during setup.
    if (!Instance()) ClaimInstance();
    return true;
}

void DailyQuestManager::SetupNewGame() {
    if (!BeginSetup("SetupNewGame")) return;
    // The flag is shared by the whole class and would otherwise carry over from an earlier game.
    HATCH_SPEED_REWARD_ACTIVE = false;
    // Destroys any record already there, and with it the tasks that older pointers lead to.
    _gameState->dailyQuestData.emplace(_itemDatabase->dailyQuests);
}

void DailyQuestManager::SetupLoadedGame() {
    if (!BeginSetup("SetupLoadedGame")) return;
    if (!_gameState->dailyQuestData) {
        Log::Error(
            "ERROR DailyQuestManager.SetupLoadedGame: Loaded game with a null DailyQuestSaveData object. Recreating "
            "it... but shouldn't happen!");
        // An empty record is enough, since the load below runs for it just as for a saved one.
        _gameState->dailyQuestData.emplace();
    }
    _gameState->dailyQuestData->LoadDailyQuestData(_itemDatabase->dailyQuests);
}

DailyQuestSaveData* DailyQuestManager::Record(std::string_view methodName) {
    Init();
    if (_gameState && _gameState->dailyQuestData) return &*_gameState->dailyQuestData;
    Log::Error("DailyQuestManager.{}: _gameState or _gameState.DailyQuestSaveData null", methodName);
    return nullptr;
}

DailyQuestSaveData* DailyQuestManager::RecordToRedraw(std::string_view methodName) {
    // Must come before the caller's change, because the bars point at tasks that are about to be
    // replaced.
    if (DailyQuestItem* button = DailyQuestItem::Instance()) button->Show(false);
    return Record(methodName);
}

std::vector<const TaskData*> DailyQuestManager::GetDailyQuestTasks(int howMany) {
    if (!IsInitialized("GetDailyQuestTasks")) return {};
    std::vector<const TaskData*> left;
    // Draws without repeats by removing each pick from this list. Drawing 3 from 10 rows picks
    // among 10, then 9, then 8. Asking for 12 logs an error and gives all 10, and zero or less
    // gives none.
    for (const TaskData& row : _itemDatabase->dailyQuestTasks) left.push_back(&row);
    if (howMany > Count(left)) Log::Error("GetDailyQuestTasks: invalid howMany. Using max value: {}", left.size());

    std::vector<const TaskData*> drawn;
    while (Count(drawn) < howMany && !left.empty()) {
        // The upper bound has to be exclusive, as the result is used as an index into `left`.
        const auto pick = left.begin() + Random::Range(0, Count(left));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

// Null comes back only when the database is missing or its table is empty, so callers still need
// to test for it.
const TaskData* DailyQuestManager::GetDailyQuestTaskData(int id) const {
    if (!_itemDatabase) {
        Log::Error("GetDailyQuestTaskData: _itemDatabase is null");
        return nullptr;
    }
    const std::vector<TaskData>& table = _itemDatabase->dailyQuestTasks;
    if (table.empty()) {
        Log::Error("GetDailyQuestTaskData: invalid _itemDatabase.dailyQuestTasks");
        return nullptr;
    }
    if (const TaskData* row = RowAt(table, id)) return row;
    Log::Error("GetDailyQuestTaskData: Invalid id: {}", id);
    return &table.front();
}

const DailyQuestData* DailyQuestManager::FetchDailyQuestData(int dailyQuestId) {
    // Unlike the task lookup, this has no fallback row: the caller has to handle null for an
    // unknown quest.
    return IsInitialized("FetchDailyQuestData") ? RowAt(_itemDatabase->dailyQuests, dailyQuestId) : nullptr;
}

std::vector<Task*> DailyQuestManager::GetTasksWithMatchingTypes(TaskData::TaskType type) {
    std::vector<Task*> matches;
    // Progress is reported from the first moment, before a new game has its quests.
    if (!_gameState || !_gameState->dailyQuestData) return matches;
    for (DailyQuest& quest : _gameState->dailyQuestData->dailyQuests) {
        if (!quest.questActive) continue;
        for (Task& task : quest.tasks) {
            // A task whose id is outside the table is read as the first row, so it matches that
            // row's type.
            const TaskData* data = GetDailyQuestTaskData(task.taskId);
            if (data && data->taskType == type) matches.push_back(&task);
        }
    }
    return matches;
}

std::vector<Task*> DailyQuestManager::GetCurrentlyActiveDailyQuestTasks(bool orderCompletedTasksLast,
                                                                        bool includeCompletedTasks,
                                                                        bool includeAlreadyRewardedQuests) {
    DailyQuestSaveData* record = Record("GetCurrentlyActiveDailyQuestTasks");
    if (!record) return {};
    std::vector<Task*> tasks;
    for (DailyQuest* quest : record->FetchActiveDailyQuests(includeAlreadyRewardedQuests)) {
        for (Task& task : quest->tasks) {
            if (includeCompletedTasks || !task.taskComplete) tasks.push_back(&task);
        }
    }
    if (orderCompletedTasksLast) {
        // Keeps the quest order within both groups: done A, open B, done C, open D becomes B, D,
        // A, C.
        std::stable_partition(tasks.begin(), tasks.end(), [](const Task* task) { return !task->taskComplete; });
    }
    return tasks;
}

DailyQuest* DailyQuestManager::GetActiveDailyQuest() {
    DailyQuestSaveData* record = Record("GetActiveDailyQuest");
    if (!record) return nullptr;
    // Rewarded quests are fetched too, so that an empty list means nothing is active, which is an
    // error. If all active quests are rewarded, the result is null without a log line.
    const std::vector<DailyQuest*> active = record->FetchActiveDailyQuests(/*fetchAlreadyRewardedQuests=*/true);
    if (active.empty()) Log::Error("DailyQuestManager.GetActiveDailyQuest ERROR: no active quests");
    const auto unrewarded = std::ranges::find(active, false, &DailyQuest::rewardGiven);
    return unrewarded == active.end() ? nullptr : *unrewarded;
}

bool DailyQuestManager::IsAnyDailyQuestWaitingForReward() {
    const DailyQuestSaveData* record = Record("IsAnyDailyQuestWaitingForReward");
    if (!record) return false;
    if (record->dailyQuests.empty()) Log::Error("DailyQuestManager.IsAnyDailyQuestWaitingForReward ERROR: no quests");
    // Looks through every quest in the record, whether or not it is active.
    return std::ranges::any_of(record->dailyQuests,
                               [](const DailyQuest& quest) { return quest.questComplete && !quest.rewardGiven; });
}

bool DailyQuestManager::IsAnyDailyQuestActive(bool fetchAlreadyRewardedQuests) {
    DailyQuestSaveData* record = Record("IsAnyDailyQuestActive");
    return record && !record->FetchActiveDailyQuests(fetchAlreadyRewardedQuests).empty();
}

bool DailyQuestManager::IsDailyQuestRewardActive() {
    DailyQuestSaveData* record = Record("IsDailyQuestRewardActive");
    return record && record->IsDailyQuestRewardActive();
}

bool DailyQuestManager::StartNewQuestIfAllowed() {
    DailyQuestSaveData* record = Record("StartNewQuestIfAllowed");
    return record && record->CheckAndStartPossibleInactiveQuest();
}

void DailyQuestManager::StartDailyQuest(int questId) {
    if (DailyQuestSaveData* record = RecordToRedraw("StartDailyQuest"))
        record->StartDailyQuest(questId, /*resetQuestObjectivesFirst=*/true);
}

void DailyQuestManager::ResetDailyQuests() {
    if (DailyQuestSaveData* record = RecordToRedraw("ResetDailyQuests")) record->ResetDailyQuests();
}

void DailyQuestManager::ResetOtherDailyQuests(int dailyQuestIndexNotToReset) {
    if (DailyQuestSaveData* record = RecordToRedraw("ResetOtherDailyQuests")) {
        record->ResetDailyQuestsOtherThanGivenIndex(dailyQuestIndexNotToReset);
    }
}

void DailyQuestManager::InformTaskIsComplete(int taskId) {
    DailyQuestSaveData* record = Record("InformTaskIsComplete");
    // The record decides whether this completion calls for the quest button. If it returns false,
    // the column is left as it is.
    if (!record || !record->InformTaskComplete(taskId)) return;
    if (RightContent* column = RightContent::Instance()) column->ShowDailyQuestItem(true);
}

void DailyQuestManager::UpdateDailyQuestItemTasks() {
    // Does nothing while there is no button, so progress can be reported without one.
    if (DailyQuestItem* button = DailyQuestItem::Instance()) button->UpdateTaskProgressItems();
}

void DailyQuestManager::PlayDailyQuestCompleteSFX() const {
    PlaySound(dailyQuestComplete);
}

void DailyQuestManager::PlayDailyQuestTaskCompleteSFX() const {
    PlaySound(dailyQuestTaskComplete);
}

}  // namespace henvale
