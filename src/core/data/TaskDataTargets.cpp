/*
 * Works out the parts of a task that can depend on the running game: its target number and the
 * chicken it asks for. Both methods also give an answer while no game is running.
 */
#include "core/controller/GameController.h"
#include "core/data/TaskData.h"
#include "core/economy/GameEconomy.h"
#include "core/records/Room.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

constexpr int NO_CHICKEN = -1;
constexpr int FALLBACK_CHICKEN = 1;

/// The chicken that the best nest of the newest room unlocks next.
int BetterChickenId() {
    GameController* game = GameController::InstanceOrNull();
    PlayView* play = PlayView::Instance();
    if (!game || !play) return NO_CHICKEN;

    int newestRoom = 0;
    for (const Room& room : game->GetRooms()) {
        // The last unlocked room in list order wins; with none unlocked, room 0 is used.
        if (room.unlocked) newestRoom = room.roomIndex;
    }
    SlotGrid* grid = play->GetSlotGrid(newestRoom);
    if (!grid) return NO_CHICKEN;
    ItemSlotBehaviour* nest = PlayView::FindHighestLevelNestInGrid(grid, newestRoom);
    if (!nest) return FALLBACK_CHICKEN;
    // A nest at star level 3 gives chicken 4, or 3 if it has reached its maximum.
    return nest->GetNestStarLevel() + (nest->HasNestReachedMaxLevel() ? 0 : 1);
}

}  // namespace

int TaskData::NumLevels() const {
    if (taskSpecification != TaskSpecification::SCALE_DIFFICULTY_WITH_PROGRESS) return numLevels;
    return GameController::InstanceOrNull() ? GameEconomy::GetScaledTaskNumValue(numLevels, taskType) : numLevels;
}

int TaskData::GetChickenId() const {
    if (taskType != TaskType::CHICKEN && taskType != TaskType::BUY_CHICKEN) return NO_CHICKEN;
    // Code 0 is white, so a chicken task without a specification asks for the white one.
    if (taskSpecification == TaskSpecification::NONE) return 0;
    if (taskSpecification == TaskSpecification::CURRENT_ROOM_BETTER_CHICKEN) return BetterChickenId();
    if (const int code = ChickenCodeOf(taskSpecification); code != NO_CHICKEN) return code;
    // Only SCALE_DIFFICULTY_WITH_PROGRESS gets this far: it asks for a scaled target and names no
    // chicken.
    Log::Error("TaskData.GetChickenId. taskSpecification: {} NOT setup yet!", EnumName(taskSpecification));
    return FALLBACK_CHICKEN;
}

}  // namespace henvale
