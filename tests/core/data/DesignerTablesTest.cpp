/*
 * Loads the game's data tables and reads the list of faults that the loader collects. The shipped
 * tables must give an empty list, while copies spoilt by a single text edit must give a message
 * that names the file and, where there is one, the row. The last tests look at the contents:
 * whether each kind of task and mutation occurs, and how hen codes map to task specifications.
 */
#include "core/data/DesignerTables.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/device/AssetFolder.h"
#include "platform/device/Files.h"

namespace henvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The faults of the game's tables after one edit.
std::vector<std::string> FaultsAfter(const std::string& file, const std::string& from, const std::string& to) {
    const TemporaryFolder folder;
    // Works on a copy, so the edit never touches the game's own tables. Those stay valid for the
    // other tests.
    std::filesystem::copy(AssetFolder::PathOf("data"), folder.Path());
    const std::string path = folder.Path() + "/" + file;
    std::string text = ReadFile(path).value();
    // Replaces the first occurrence only, which is why most cases expect a fault in row 0. If the
    // text is not found, replace throws std::out_of_range, so a case that no longer fits the
    // tables fails loudly instead of testing unchanged data.
    text.replace(text.find(from), from.size(), to);
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before DesignerTables reads it.
    std::ofstream(path) << text;
    return DesignerTables(folder.Path()).faults;
}

TEST(DesignerTables, TheGamesOwnAreSound) {
    EXPECT_THAT(DesignerTables(AssetFolder::PathOf("data")).faults, testing::IsEmpty());
}

TEST(DesignerTables, AFaultIsReportedByFileAndRow) {
    struct Case {
        const char *file, *from, *to, *fault;
    };
    // Each edit breaks one rule: order, spelling of keys, format, range, allowed values,
    // references to sounds, pictures or abilities, and unique ids. The last one removes the first
    // brace of missions.json, so that file no longer parses and the message has no row.
    const Case cases[] = {
        {"hens.json", "\"GREEN\"", "\"BLUE\"", "hens.json, chickTypes row 1: the colours must come in the order"},
        {"hens.json", "\"layEggFreq\"", "\"layEggFrq\"", "row 0: unknown key \"layEggFrq\""},
        {"hens.json", "\"eggValue\"", "\"eggWorth\"", "row 0: \"eggValue\" is missing"},
        {"hens.json", "\"#", "\"", "row 0, hsvColor: \"backupColor\" must be written as #RRGGBB"},
        {"upgrades.json", "\"STRESS\"", "\"CALM\"", "row 1: \"boostType\" must be one of PROFIT, STRESS"},
        {"upgrades.json", "\"amount\": ", "\"amount\": -", "row 0, basePrice: \"amount\" must be at least 0"},
        {"abilities.json", "THIS_ROOM", "ALL_ROOMS", "row 0: this effect does nothing in this area"},
        {"abilities.json", "sfx/", "sfx/no_", "row 0: there is no sound"},
        {"managers.json", "cast/", "cast/no_", "row 0: there is no picture"},
        {"tasks.json", "DAILY_GIFT", "GOLD", "row 0: row 0, and no other, must be the daily gift"},
        {"products.json", "cash.2", "cash.1", "hardProducts row 1: another product has this store id"},
        {"multipliers.json", "\"sameTypeOrderIndex\": 1", "\"sameTypeOrderIndex\": 0",
         "profitMultiplierUpgrades row 1: another row for these hens has this order"},
        {"wheel.json", "\"abilityId\": 0", "\"abilityId\": 70", "slices row 3: \"abilityId\""},
        {"missions.json", "{", "", "missions.json: "},
    };
    // Looks for one matching message among the faults, because a single edit can cause several: a
    // misspelt key is unknown and also leaves the right one missing.
    for (const Case& c : cases) EXPECT_THAT(FaultsAfter(c.file, c.from, c.to), Contains(HasSubstr(c.fault)));
}

TEST(DesignerTables, AnUnreadableFileIsNotBlamedOnThoseThatReferToIt) {
    // ElementsAre demands exactly one fault. Tables that name sounds must not add a complaint for
    // each name just because the list of sounds could not be read.
    EXPECT_THAT(FaultsAfter("sounds.json", "{", ""), testing::ElementsAre(HasSubstr("sounds.json: ")));
}

TEST(DesignerTables, EveryTaskTypeAndMutationTypeHasContent) {
    const ItemDatabase& items = ItemDatabase::Get();
    std::set<TaskData::TaskType> taskTypes;
    for (const TaskData& task : items.taskDataObjects) taskTypes.insert(task.taskType);
    // A set counts each type once however many rows use it, so its size equals the number of enum
    // values only when none is left out.
    EXPECT_EQ(Count(taskTypes), EnumCount<TaskData::TaskType>());

    std::set<std::pair<MutationData::MutationType, bool>> mutations;
    // Pairs each type with whether it needs a room above the first level. Twice the number of
    // types is reached only if each has at least one entry for both cases.
    for (const MutationData& m : items.mutationTypes) mutations.emplace(m.mutationType, m.requiredRoomLevel > 1);
    EXPECT_EQ(Count(mutations), 2 * EnumCount<MutationData::MutationType>());
}

// The task specifications have an order of their own, with silver at id 5, so codes must go
// through these functions. An id outside the list, such as 11 or -1, gives NONE or "none".
TEST(TaskData, ChickenCodesListSilverBeforeGolden) {
    EXPECT_EQ(TaskData::ChickenCodeOf(TaskData::TaskSpecification::GOLDEN), static_cast<int>(ChickType::GOLDEN));
    EXPECT_EQ(TaskData::GetTaskSpecificationById(5), TaskData::TaskSpecification::SILVER);
    EXPECT_EQ(TaskData::GetTaskSpecificationById(11), TaskData::TaskSpecification::NONE);
    EXPECT_EQ(TaskData::ChickenColorAsString(-1), "none");
}

}  // namespace

}  // namespace henvale
