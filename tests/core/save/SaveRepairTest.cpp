/*
 * Checks that a save with bad values is mended field by field and not thrown away. Stored JSON is
 * read into a state and then repaired against the item and product tables, with each change logged
 * as a warning. The later tests start a whole game from such a save, so that start-up and play are
 * covered as well as the repair.
 */
#include "core/save/SaveRepair.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/data/DesignerTables.h"
#include "core/save/SavedFields.h"
#include "drive/Driver.h"
#include "platform/device/Json.h"
#include "platform/device/SimulatedDevice.h"
#include "support/Farm.h"

namespace henvale {
namespace {

class SaveRepair : public testing::Test {
protected:
    // Reading must succeed first: a field of the wrong type is not a reason to refuse the file.
    // The repair then brings the values within what the tables allow.
    static GameState Repaired(const std::string& json) {
        GameState state;
        EXPECT_TRUE(FromSavedJson(json, state));
        RepairGameState(state, ItemDatabase::Get(), IAPProductDatabase::Get());
        return state;
    }

    SimulatedDevice device;
};

TEST_F(SaveRepair, LeavesASoundSaveAlone) {
    // Several values here sit close to a limit, such as nest level 800 and a balance just below
    // zero, and the repair must leave them alone.
    const std::string json = Farm()
                                 .WithRooms(7)
                                 .WithHens(9, ChickType::DIAMOND, 6)
                                 .WithNestLevel(0, 800)
                                 .WithManager(4)
                                 .WithMoney(-0.4f)
                                 .ToJson();
    EXPECT_EQ(ToSavedJson(Repaired(json)), json);
    EXPECT_THAT(device.log.Warnings(), testing::IsEmpty());
}

TEST_F(SaveRepair, MendsEachBadValueWithAWarningAndKeepsTheRest) {
    struct Case {
        const char* stored;
        // The checks capture nothing, so they convert to plain function pointers. The state is not
        // const, so that they can call accessors such as item().
        bool (*mended)(GameState&);
    };
    // Each case is one member of the saved object. A value of the wrong type gives way to the
    // default, so "many" spins become 2. A number out of range moves to one that is allowed:
    // multiplier index 3 becomes 2, hunt level 0 becomes 1, and a cooldown of 1e30 becomes 11.
    const Case cases[] = {
        {R"("wheelSpinsLeft":"many")", [](GameState& s) { return s.wheelSpinsLeft == 2; }},
        {R"("statistics":[1])", [](GameState& s) { return s.statistics.lifetimeTaps == 0; }},
        {R"("statistics":{"lifetimeSoftMoneyEarned":-5})",
         [](GameState& s) { return s.statistics.lifetimeSoftMoneyEarned == 0; }},
        {R"("hardMoneyAmount":{"amount":7,"currency":0})",
         [](GameState& s) { return s.hardMoneyAmount == MoneyValue(Currency::HARD, 7); }},
        {R"("_lastPlayTime":-1)", [](GameState& s) { return s.lastPlayTime == DateTime::Now(); }},
        {R"("_adBoostDuration":-1)", [](GameState& s) { return s.adBoostDuration == TimeSpan::Zero(); }},
        {R"("cheatPrevention":{"dailyGiftCooldownLeft":1e30})",
         [](GameState& s) { return s.cheatPrevention.dailyGiftCooldownLeft == 11; }},
        {R"("lastMissionIndex":3)", [](GameState& s) { return s.lastMissionIndex == -1; }},
        {R"("nestUpgradeMultiplierIndex":3)", [](GameState& s) { return s.nestUpgradeMultiplierIndex == 2; }},
        {R"("missionData":{"chickHuntCurrentLevel":0})",
         [](GameState& s) { return s.missionData->chickHuntCurrentLevel == 1; }},
        {R"("rooms":[{"roomType":9,"roomManagerIndex":99,"itemSlots":[]}])",
         [](GameState& s) {
             // One stored room without nests grows to seven rooms, with nine nests in the first.
             // Type 9 falls back to the barn, and manager index 99 becomes 4.
             const Room& barn = s.rooms[0];
             return s.rooms.size() == 7 && s.rooms[6].roomIndex == 6 && barn.unlocked && barn.itemSlots.size() == 9 &&
                    barn.roomType == Room::RoomType::BARN && barn.roomManagerIndex == 4;
         }},
        {R"("rooms":[{"itemSlots":[{"isEmpty":false,"upgradeLevel":-3,"starLevel":50}]}])",
         [](GameState& s) {
             // The nest claims to be occupied but holds no item, so it is marked empty. Level -3
             // rises to 1, and 50 stars drop to 10.
             const ItemSlot& nest = s.rooms[0].itemSlots[0];
             return nest.isEmpty && nest.upgradeLevel == 1 && nest.starLevel == 10;
         }},
        {R"("rooms":[{"itemSlots":[{"isEmpty":false,"_item":{"chickDataIndex":11,
            "mutations":[{"mutationId":-1},{"mutationId":2}]}}]}])",
         [](GameState& s) {
             // A hen with an unknown type index is kept as a white one. Only the mutation with the
             // negative id is removed, and the valid one stays.
             const ChickItem& hen = *s.rooms[0].itemSlots[0].item();
             return hen.type->chickType == ChickType::WHITE && hen.mutations.size() == 1 &&
                    hen.mutations[0].mutationId == 2;
         }},
        {R"("upgrades":[{"currentLevel":-1},{"currentLevel":9999},null,{},{}])",
         [](GameState& s) {
             // Start-up matches the items to the table; a level past the top was paid for, and stays.
             return s.upgrades.size() == 5 && s.upgrades[0].currentLevel == 0 && s.upgrades[1].currentLevel == 9999;
         }},
        {R"("limitedTimeOffers":[{"initialized":true,"databaseIndex":8}])",
         [](GameState& s) { return s.limitedTimeOffers[0].databaseIndex == 0; }},
        {R"("iapSaveData":{"afterPurchaseSpecialProductIndexOfToday":5})",
         [](GameState& s) { return s.iapSaveData->afterPurchaseSpecialProductIndexOfToday == -1; }},
        {R"("iapSaveData":{"setupComplete":1})", [](GameState& s) { return s.iapSaveData->setupComplete; }},
        {R"("rooms":[{"itemSlots":[{"isEmpty":0,"_item":{}}]}])",
         [](GameState& s) { return s.rooms[0].itemSlots[0].item() != nullptr; }},
        {R"("dailyQuestData":{"dailyQuests":[{"dailyQuestId":7,"questActive":true,
            "tasks":[{"taskId":99},{"taskId":1,"taskComplete":true}]}]})",
         [](GameState& s) {
             // Quest id 7 becomes 0 and task 99 is dropped. The one task left is complete, so the
             // quest counts as complete too, with its reward still to be given.
             const DailyQuest& quest = s.dailyQuestData->dailyQuests[0];
             return quest.dailyQuestId == 0 && quest.tasks.size() == 1 && quest.questComplete && !quest.rewardGiven;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        device.log.Clear();
        // The amount of 55 stands beside the bad member to show that the repair does not touch its
        // neighbours.
        GameState state = Repaired(std::string(R"({"softMoneyAmount":{"amount":55},)") + c.stored + "}");
        EXPECT_TRUE(c.mended(state));
        EXPECT_EQ(state.softMoneyAmount.amount, 55);
        // Even a value that can still be understood, such as 1 for a flag that is true, must leave
        // a warning.
        EXPECT_GT(device.log.Count("Save repair"), 0);

        device.log.Clear();
        // The mended state is saved and repaired again. A new warning would mean that the first
        // pass left or made something that the repair itself objects to.
        Repaired(ToSavedJson(state));
        EXPECT_THAT(device.log.Warnings(), testing::IsEmpty()) << "one pass should settle it";
    }
}

TEST(DamagedSave, AFlagOfTheWrongTypeDoesNotCostTheFarm) {
    Driver game;
    for (const char* flag : {"firstTimePlaying", "startTutorialComplete", "forceRecreateRoomsOnce"}) {
        SCOPED_TRACE(flag);
        Json save = Json::Parse(Farm().WithHen(4).WithAbility(0, 3).ToJson()).value();
        // Text takes the place of a boolean, while the rest of the save stays as it was.
        save.Set(flag, "yes");
        game.Load(save.Dump());
        // The hen in nest 4 and the three charges must outlast a full start-up, not just the
        // repair.
        EXPECT_FALSE(game.Slot(4).isEmpty);
        EXPECT_EQ(game.State().abilitySaveData->abilities[0].numberOfItems, 3);
    }
}

TEST(DamagedSave, TheTapCountStopsAtTheLargestInt) {
    // One below the limit, so the first tap reaches INT_MAX and the second would overflow a signed
    // int if it were added.
    Driver game{Farm().WithHen(0).With([](GameState& s) { s.statistics.lifetimeTaps = INT_MAX - 1; })};
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("Nest0");
        game.Wait(0.2s);
    }
    EXPECT_EQ(game.State().statistics.lifetimeTaps, INT_MAX);
}

}  // namespace

}  // namespace henvale
