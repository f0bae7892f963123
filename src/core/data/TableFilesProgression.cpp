/*
 * Reads what gives the player goals and prizes: tasks, daily quests, missions and the slices of
 * the wheel. Ordinary tasks and quest tasks share `ReadTask`, which checks that type,
 * specification and target fit together, and each caller then adds its own fields and rules.
 * Missions and slices keep pointers into `tables.audio`, and slices check their ability ids
 * against the ability table, so those tables must be complete before this code runs.
 */
#include "core/data/DesignerTables.h"
#include "core/data/TableFiles.h"
#include "core/data/TableReader.h"
#include "core/records/Room.h"

namespace henvale::TableFiles {
namespace {

using TaskType = TaskData::TaskType;
using Specification = TaskData::TaskSpecification;

// Tells whether a specification makes sense for a type of task. `CURRENT_ROOM_BETTER_CHICKEN` goes
// with `BUY_CHICKEN` but not with `CHICKEN`.
bool Suits(Specification specification, TaskType type) {
    const bool aboutChickens = type == TaskType::CHICKEN || type == TaskType::BUY_CHICKEN;
    switch (specification) {
        case Specification::NONE: return true;
        case Specification::CURRENT_ROOM_BETTER_CHICKEN: return type == TaskType::BUY_CHICKEN;
        case Specification::SCALE_DIFFICULTY_WITH_PROGRESS:
            // Scaling is refused for the types whose target has a fixed ceiling in `TargetLimits`,
            // and for `BUY_CHICKEN` as well.
            return !aboutChickens && type != TaskType::ROOM && type != TaskType::DAILY_GIFT;
        // Every other specification narrows down chickens, so it needs a task about them. A new
        // specification lands here unless it gets its own case.
        default: return aboutChickens;
    }
}

/// The highest target that a player could ever reach.
Limits<int> TargetLimits(TaskType type) {
    switch (type) {
        case TaskType::DAILY_GIFT: return {1, 1};
        case TaskType::ROOM: return {1, Room::ROOM_COUNT};
        // Every slot of every room filled: 4 rooms of 6 slots, for example, would allow a target
        // of up to 24.
        case TaskType::CHICKEN: return {1, Room::ROOM_COUNT * Room::SLOT_COUNT};
        // Totals that can keep growing have no upper limit.
        default: return {1};
    }
}

// Reads the fields that both kinds of task share. The type comes first because the limits of
// `numLevels` and the final check depend on it.
TaskData ReadTask(TableReader& row) {
    TaskData task;
    task.taskId = row.Index();
    task.taskType = row.Enum<TaskType>("taskType");
    task.taskSpecification = row.Enum<Specification>("taskSpecification", task.taskSpecification);
    task.title = row.Text("title");
    task.numLevels = row.Int("numLevels", TargetLimits(task.taskType), task.numLevels);
    task.taskSprite = row.Picture("taskSprite");
    row.Require(Suits(task.taskSpecification, task.taskType), "this specification does not suit this type of task");
    return task;
}

}  // namespace

void ReadTasks(TableReader& file, DesignerTables& tables) {
    file.Rows("taskDataObjects", [&](TableReader& row) {
        TaskData& task = tables.items.taskDataObjects.emplace_back(ReadTask(row));
        task.orderInTaskStack = row.Int("orderInTaskStack", {0});
        task.rewardValue = row.Money("rewardValue");
        // Compares two yes-or-no answers, so it catches both mistakes: another type in row 0, and
        // a daily gift in row 3. A `ROOM` task in row 3 passes, as both sides are false.
        row.Require((row.Index() == 0) == (task.taskType == TaskType::DAILY_GIFT),
                    "row 0, and no other, must be the daily gift");
    });
    // The rule for row 0 is checked only if there is a row, so an empty list needs its own check.
    file.Require(!tables.items.taskDataObjects.empty(), "needs the daily gift in row 0");
}

void ReadDailyQuests(TableReader& file, DesignerTables& tables) {
    ItemDatabase& items = tables.items;
    // The quest tasks are read before the quests, because their number limits what a quest may ask
    // for.
    file.Rows("dailyQuestTasks", [&](TableReader& row) {
        TaskData& task = items.dailyQuestTasks.emplace_back(ReadTask(row));
        task.dailyQuestTask = true;
        row.Require(task.taskType != TaskType::DAILY_GIFT, "the daily gift cannot be part of a quest");
    });
    file.Rows("dailyQuests", [&](TableReader& row) {
        DailyQuestData quest;
        quest.itemDataBase = &items;
        quest.title = row.Text("title");
        quest.dailyQuestType = row.Enum<DailyQuestData::DailyQuestType>("dailyQuestType", quest.dailyQuestType);
        quest.questRewardType = row.Enum<DailyQuestData::QuestRewardType>("questRewardType");
        quest.rewardEffectTime = row.Float("rewardEffectTime", {0.1f}, quest.rewardEffectTime);
        // With 6 quest tasks the range is 1 to 6. With none it would be 1 to 0, which no number
        // meets.
        quest.itemsNeededForCompletion = row.Int("itemsNeededForCompletion", {1, Count(items.dailyQuestTasks)});
        quest.hoursUntilReset = row.Int("hoursUntilReset", {1}, quest.hoursUntilReset);
        quest.rewardSprite = row.Picture("rewardSprite");
        quest.rewardContainerSprite = row.Picture("rewardContainerSprite");
        quest.AddNewDatabaseItem(quest);
    });
    file.Require(!items.dailyQuests.empty(), "needs at least one quest");
}

void ReadMissions(TableReader& file, DesignerTables& tables) {
    file.Rows("tempMissions", [&](TableReader& row) {
        TempMissionData& mission = tables.items.tempMissions.emplace_back();
        mission.databaseIndex = row.Index();
        mission.title = row.Text("title");
        mission.analyticsTitle = row.Text("analyticsTitle", "");
        mission.description = row.Text("description");
        mission.dialogColor.color = row.Colour("dialogColor");
        mission.duration = row.Float("duration", {1});
        mission.overlayTemplate = row.Text("overlayTemplate");
        mission.icon = row.Picture("icon");
        // Points at a row of `tables.audio`, which is complete because music.json comes earlier in
        // `FILES`. A name without a track gives null, and the next line reports it.
        mission.missionMusic = tables.audio.FindMusic(row.Text("missionMusic"));
        row.Require(mission.missionMusic != nullptr, "\"missionMusic\" must name a track of music.json");
    });
    // The missions are found by fixed indices, so the count must match exactly: a fourth row is
    // reported just as a missing one is.
    file.Require(Count(tables.items.tempMissions) == TempMissionData::CHICKENS_GO_BOOM_MISSION_INDEX + 1,
                 "needs three rows: hyperactive, chick hunt, chickens go boom");
}

void ReadWheel(TableReader& file, DesignerTables& tables) {
    using RewardType = SpinWheelItemData::SpinWheelRewardType;
    file.Rows("slices", [&](TableReader& row) {
        SpinWheelItemData& slice = tables.wheelSlices.emplace_back();
        slice.sprite = row.Picture("sprite");
        slice.bgColor = row.Colour("bgColor", slice.bgColor);
        slice.collectParticles = row.Text("collectParticles", "");
        // The sound is required for every slice, whichever kind of prize it holds.
        slice.collectSound = tables.audio.FindSound(row.Text("collectSound"));
        row.Require(slice.collectSound != nullptr, "\"collectSound\" must name a sound of sounds.json");
        slice.spinWheelRewardType = row.Enum<RewardType>("type", RewardType::CURRENCY);
        // Only the fields of the chosen kind are read; the others keep their defaults. With 8
        // abilities, the valid ids are 0 to 7.
        if (slice.spinWheelRewardType == RewardType::ABILITY) {
            slice.abilityId = row.Int("abilityId", {0, Count(tables.items.abilityTypes) - 1});
        } else {
            slice.reward = {row.Money("rewardValue"), row.Bool("higherRewardLimit")};
            // Rules out a slice of 0, which would be a win that pays nothing.
            row.Require(slice.reward.rewardValue.amount > 0, "a slice must pay something");
        }
    });
    file.Require(Count(tables.wheelSlices) >= 2, "needs at least two slices");
}

}  // namespace henvale::TableFiles
