/*
 * Brings a freshly read game state within the limits set by the designer tables and the records,
 * changing it in place. RepairGameState hands each part of the state to its own function, and
 * these share a few small helpers that correct a value and log what it was. A value that is
 * already sound passes through the helpers without a log line. Saved indices are checked against
 * the tables, and the row pointers of hens and upgrades are looked up from them, since reading a
 * save leaves such pointers untouched.
 */
#include "core/save/SaveRepair.h"

#include <algorithm>
#include <limits>

#include "core/data/ItemDatabase.h"
#include "core/records/GameState.h"
#include "core/store/IAPProductDatabase.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

constexpr int NO_INDEX = -1;

// The type_identity_t keeps `sound` out of template deduction, so T comes from `value` alone and a
// plain 0 can be passed for a float.
template <class T>
void Correct(const char* what, T& value, std::type_identity_t<T> sound) {
    if (value == sound) return;
    Log::Warning("Save repair: {} was {} and is now {}", what, value, sound);
    value = sound;
}

// Without a `max` only the lower bound matters, as the default is the largest value of T: with a
// `min` of 0, -3 becomes 0 and 5000 stays. A given `max` must not be below `min`, which std::clamp
// requires.
template <class T>
void Clamp(const char* what, T& value, std::type_identity_t<T> min,
           std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    Correct(what, value, std::clamp(value, min, max));
}

// An index that is already NO_INDEX is no valid row either, but Correct then sees no difference
// and stays silent.
template <class Table>
void IndexOrNone(const char* what, int& index, const Table& table) {
    if (!IsValidIndex(table, index)) Correct(what, index, NO_INDEX);
}

// Correct works on a local count just to log the change; the list itself changes in the last line.
// Surplus entries are cut from the end, and added ones hold their defaults.
template <class List>
void Resize(const char* what, List& list, int count) {
    int saved = Count(list);
    Correct(what, saved, count);
    list.resize(count);
}

// Logs one total for the whole list. The entries that stay keep their order, but their positions
// can shift.
template <class List, class Test>
void Drop(const char* what, List& list, Test unsound) {
    if (const auto dropped = std::erase_if(list, unsound)) Log::Warning("Save repair: dropped {} {}", dropped, what);
}

// A balance of -0.5 stays as it is, while -1 becomes 0.
void RepairBalance(MoneyValue& balance, Currency currency) {
    // Paying a price that was rounded up can leave a debt of less than 1.
    if (balance.amount <= -1) Correct("a balance", balance.amount, 0);
    // A wrong currency does not cost the player the amount: the field that holds the balance
    // decides its currency.
    if (balance.currency != currency)
        Log::Warning("Save repair: the {} balance had another currency", EnumName(currency));
    balance.currency = currency;
}

void RepairStatistics(GameStatistics& s) {
    for (float* total : {&s.lifetimeSoftMoneyEarned, &s.lifetimeSoftMoneySpent, &s.lifetimeHardMoneyEarned,
                         &s.lifetimeHardMoneySpent, &s.lifeTimePrestigeMoneyEarned, &s.prestigeMoneyEarnedLastReset,
                         &s.lifetimeOfflineEarnings, &s.softMoneyEarnedSinceLastPrestige}) {
        Clamp("a statistic", *total, 0);
    }
    for (int* count : {&s.lifetimeEggsSold, &s.lifetimeRoastsSold, &s.lifetimePrestigeResetsUsed,
                       &s.lifetimeMissionsCompleted, &s.lifetimeTaps, &s.freeAdSkips, &s.playSessionCount}) {
        Clamp("a statistic", *count, 0);
    }
}

void RepairCounters(GameState& state, const ItemDatabase& items) {
    constexpr int MAX_RATING = 5;
    constexpr int SPECIAL_EGG_KINDS = 4;
    constexpr int MORE_THAN_ANY_REFILL = 1000;
    CheatPreventionData& cooldowns = state.cheatPrevention;
    Clamp("dailyGiftCooldownLeft", cooldowns.dailyGiftCooldownLeft, 0, CheatPreventionData::COOLDOWN_MAX_DAILY_GIFT);
    Clamp("offlineEarningsCooldownLeft", cooldowns.offlineEarningsCooldownLeft, 0,
          CheatPreventionData::COOLDOWN_MAX_OFFLINE_EARNINGS);
    Clamp("wheelSpinsLeft", state.wheelSpinsLeft, 0, MORE_THAN_ANY_REFILL);
    Clamp("adBoostUsesLeft", state.adBoostUsesLeft, 0, MORE_THAN_ANY_REFILL);
    Clamp("userAppRating", state.userAppRating, 0, MAX_RATING);
    Clamp("userAppRatingPopupCount", state.userAppRatingPopupCount, 0);
    Clamp("completedQuest", state.completedQuest, 0);
    // NO_INDEX is the lower bound here, so the range runs from -1 to 3 and "none" is kept.
    Clamp("specialEggLastSpawnedIndex", state.specialEggLastSpawnedIndex, NO_INDEX, SPECIAL_EGG_KINDS - 1);
    Clamp("nestUpgradeMultiplierIndex", state.nestUpgradeMultiplierIndex, 0,
          GameState::NEST_UPGRADE_MULTIPLIER_COUNT - 1);
    IndexOrNone("lastMissionIndex", state.lastMissionIndex, items.tempMissions);
}

// A fraction of 1.02 becomes 1 silently, whereas -0.1 becomes 0 with a warning.
void RepairProgress(const char* what, float& fraction) {
    // Play itself can overshoot a little, which is not worth a warning.
    fraction = std::min(fraction, 1.0f);
    Clamp(what, fraction, 0);
}

// A hen with an unknown index is kept and takes row 0. The index is settled before RowAt uses it,
// so the hen gets a row as long as the table has one.
void RepairHen(ChickItem& hen, const ItemDatabase& items) {
    if (!IsValidIndex(items.chickTypes, hen.chickDataIndex)) Correct("chickDataIndex", hen.chickDataIndex, 0);
    hen.type = RowAt(items.chickTypes, hen.chickDataIndex);
    RepairProgress("stressProgress", hen.state.stressProgress);
    RepairProgress("hatchProgress", hen.state.hatchProgress);
    Drop("unknown mutations", hen.mutations,
         [&](const Mutation& m) { return !IsValidIndex(items.mutationTypes, m.mutationId); });
    // Runs after the drop, so only known mutations are corrected; one that is listed counts at
    // least once.
    for (Mutation& mutation : hen.mutations) Clamp("mutationCount", mutation.mutationCount, 1);
}

void RepairNest(ItemSlot& nest, const ItemDatabase& items) {
    Clamp("upgradeLevel", nest.upgradeLevel, 1, ItemSlot::_maxUpgradeLevel);
    Clamp("starLevel", nest.starLevel, 0, ItemSlot::MAX_STAR_LEVEL);
    // Done before item() is called below, so that a nest without a hen is marked empty by then.
    if (!nest._item) Correct("isEmpty of a nest without a hen", nest.isEmpty, true);
    if (ChickItem* hen = nest.item()) {
        RepairHen(*hen, items);
    } else {
        nest.SetItem(std::nullopt);
    }
}

/// Start-up builds the rooms when there are none, and gives each its name, kind and price.
void RepairRooms(std::vector<Room>& rooms, const ItemDatabase& items) {
    if (rooms.empty()) return;
    // Taken before the resize to tell saved rooms from added ones. With three saved rooms, those
    // from index 3 on get their roomIndex silently, while a wrong one in the first three is
    // logged.
    const int savedRooms = Count(rooms);
    Resize("the number of rooms", rooms, Room::ROOM_COUNT);
    Correct("the first room's unlocked flag", rooms.front().unlocked, true);
    for (int i = 0; i < Room::ROOM_COUNT; ++i) {
        Room& room = rooms[i];
        if (i >= savedRooms) room.roomIndex = i;
        Correct("roomIndex", room.roomIndex, i);
        Clamp("roomLevel", room.roomLevel, 1, Room::MAX_ROOM_LEVEL);
        Clamp("roomManagerIndex", room.roomManagerIndex, Room::NO_MANAGER, Count(items.roomManagers) - 1);
        Resize("the number of nests in a room", room.itemSlots, Room::SLOT_COUNT);
        for (ItemSlot& nest : room.itemSlots) RepairNest(nest, items);
    }
}

/// Start-up matches the items to the table's rows. What was bought stays, even a level above its row's top or an item
/// whose row has left the table.
void RepairUpgrades(std::vector<UpgradeItem>& upgrades, const ItemDatabase& items) {
    for (UpgradeItem& upgrade : upgrades) {
        // When RowAt finds no row, the type stays null, and UpgradeItem then treats the upgrade as
        // maxed.
        upgrade.type = RowAt(items.upgradeTypes, upgrade.upgradeDataIndex);
        Clamp("an upgrade's currentLevel", upgrade.currentLevel, 0);
    }
}

// An initialized offer must point to the row at its own position: the offer at position 2 with
// index 5 gets index 2. Others are left alone.
void RepairOffers(std::vector<LimitedTimeOffer>& offers) {
    for (int i = 0; i < Count(offers); ++i) {
        if (offers[i].initialized) Correct("an offer's databaseIndex", offers[i].databaseIndex, i);
    }
}

// Purchase counts have a lower bound only, and the lengths of the lists stay as saved.
void RepairPurchases(IAPSaveData& purchases, const IAPProductDatabase& store) {
    for (std::vector<int>* counts : {&purchases.hardProductPurchases, &purchases.specialhardProductPurchases,
                                     &purchases.softProductPurchases, &purchases.starterPackPurchases,
                                     &purchases.profitMultiplierUpgrades, &purchases.permanentProfitBoostPurchases}) {
        for (int& count : *counts) Clamp("a purchase count", count, 0);
    }
    IndexOrNone("today's special bundle", purchases.randomSpecialProductIndexOfToday, store.specialHardProducts);
    IndexOrNone("the next special bundle", purchases.afterPurchaseSpecialProductIndexOfToday,
                store.specialHardProducts);
}

/// A chosen level that is negative or above the top stands for a finished ladder, which the mission manager settles.
void RepairMissions(MissionSaveData& m) {
    for (int* level : {&m.hyperactiveCurrentLevel, &m.chickensGoBoomCurrentLevel, &m.chickHuntCurrentLevel}) {
        // Only 0 is corrected. A Clamp to 1 would also turn a negative level, the sign of a
        // finished ladder, into level 1.
        if (*level == 0) Correct("a mission's chosen level", *level, 1);
    }
    for (int* level : {&m.hyperactiveMaxLevelReached, &m.chickensGoBoomMaxLevelReached, &m.chickHuntMaxLevelReached}) {
        Clamp("a mission's highest level", *level, 1);
    }
}

void RepairQuest(DailyQuest& quest, const ItemDatabase& items) {
    // Counted before the drop, so that the end of the function can tell whether tasks were lost.
    const std::size_t savedTasks = quest.tasks.size();
    Drop("unknown quest tasks", quest.tasks,
         [&](const Task& task) { return !IsValidIndex(items.dailyQuestTasks, task.taskId); });
    for (Task& task : quest.tasks) {
        Correct("a quest task's _isDailyQuestTask", task.isDailyQuestTask, true);
        // The target comes first because it is the upper bound of the progress: a saved progress
        // of 7 with a target of 0 becomes 1 of 1.
        Clamp("a quest task's target", task.numLevels, 1);
        Clamp("a quest task's progress", task.currentLevel, 0, task.numLevels);
    }
    if (quest.questComplete) return;
    // Must come before the all_of below, which is true for an empty list. With no task left to
    // finish, the quest is closed with its reward marked as given.
    if (quest.tasks.empty()) {
        Log::Warning("Save repair: a quest without tasks was retired");
        quest.questComplete = quest.rewardGiven = true;
        quest.questActive = false;
        quest.rewardStartTime = {};
    } else if (quest.tasks.size() < savedTasks) {
        // Dropping an unfinished task can leave only finished ones: if two of three are done and
        // the third is unknown, the quest becomes complete here, as no remaining task could still
        // complete it.
        quest.questComplete = std::ranges::all_of(quest.tasks, &Task::taskComplete);
    }
}

// A quest's position in the list is its id. With five saved quests and three in the table, the
// first three stay; with two saved, none are added.
void RepairQuests(DailyQuestSaveData& record, const ItemDatabase& items) {
    std::vector<DailyQuest>& quests = record.dailyQuests;
    Resize("the number of quests", quests, std::min(Count(quests), Count(items.dailyQuests)));
    for (int i = 0; i < Count(quests); ++i) {
        Correct("dailyQuestId", quests[i].dailyQuestId, i);
        RepairQuest(quests[i], items);
    }
    Clamp("the banked awake time", record.questRewardChickenAwakeSecondsLeft, 0);
}

}  // namespace

// Both databases must be filled before this runs: against an empty quest table, for example,
// RepairQuests would cut the list to nothing.
void RepairGameState(GameState& state, const ItemDatabase& items, const IAPProductDatabase& store) {
    RepairBalance(state.softMoneyAmount, Currency::SOFT);
    RepairBalance(state.hardMoneyAmount, Currency::HARD);
    RepairBalance(state.prestigeMoneyAmount, Currency::PRESTIGE);
    RepairStatistics(state.statistics);
    RepairCounters(state, items);
    RepairRooms(state.rooms, items);
    RepairUpgrades(state.upgrades, items);
    RepairOffers(state.limitedTimeOffers);
    // This part and those below are optional; one that the save lacks stays absent.
    if (state.iapSaveData) RepairPurchases(*state.iapSaveData, store);
    if (state.missionData) RepairMissions(*state.missionData);
    if (state.dailyQuestData) RepairQuests(*state.dailyQuestData, items);
    if (state.taskSaveData) {
        // Unlike a quest's tasks, these keep their target and id as saved, and their progress has
        // no upper bound.
        for (Task& task : state.taskSaveData->tasks) Clamp("a task's progress", task.currentLevel, 0);
    }
    if (state.abilitySaveData) {
        for (Ability& ability : state.abilitySaveData->abilities) Clamp("an ability's stock", ability.numberOfItems, 0);
    }
}

}  // namespace henvale
