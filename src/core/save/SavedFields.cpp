/*
 * Lists, record by record, which fields go into a save and under which key, then turns the game
 * state and the settings into JSON text and back. One Fields overload per record serves both
 * directions: SaveWriter uses it to build the JSON and SaveReader to fill the record. Only
 * GameState and AppSettings are passed in as roots; the other overloads describe records nested
 * below them. A field without a line here is neither written nor restored, so links and cached
 * values left out of these lists have to be rebuilt after a read.
 */
#include "core/save/SavedFields.h"

#include "core/data/ChickData.h"
#include "core/data/QuestData.h"
#include "core/data/UpgradeData.h"
#include "core/records/AppSettings.h"
#include "core/records/GameState.h"
#include "core/save/SaveArchive.h"

// The save format: every record's keys, in order, for writing and for reading alike. Players' files hold these keys,
// so a field may be renamed but its key may not.

namespace henvale {

/// The record, const while it is being written.
template <class Archive, class Record>
using Saved = typename Archive::template Ref<Record>;

// The record type cannot be deduced through Saved, so Archive comes from the first argument alone
// and the second one picks the overload. While writing, r is const, so these functions may name
// fields but must not change them.
template <class Archive>
void Fields(Archive& a, Saved<Archive, MoneyValue> r) {
    a.Field("amount", r.amount);
    a.Field("currency", r.currency);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, Mutation> r) {
    a.Field("mutationId", r.mutationId);
    a.Field("mutationCount", r.mutationCount);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, ChickState> r) {
    a.Field("processing", r.processing);
    a.Field("sleeping", r.sleeping);
    a.Field("eggState", r.eggState);
    a.Field("stressProgress", r.stressProgress);
    a.Field("hatchProgress", r.hatchProgress);
    // Goes through WallClockField, while most times in these lists use Field. The call belongs to
    // the format of this key, so keep the two together.
    a.WallClockField("_lastTapTime", r.lastTapTime);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, ChickItem> r) {
    a.Field("type", r.type);
    a.Field("state", r.state);
    a.Field("mutations", r.mutations);
    // Only the index of the data row is stored. After a read, RepairGameState checks it and links
    // the hen to its row.
    a.Field("chickDataIndex", r.chickDataIndex);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, ItemSlot> r) {
    a.Field("upgradeLevel", r.upgradeLevel);
    a.Field("starLevel", r.starLevel);
    // A damaged flag is taken as false, so the slot counts as filled and the item read below stays
    // in use.
    a.VitalFlag("isEmpty", r.isEmpty, /*whenDamaged=*/false);
    a.Field("_item", r._item);
}

// Title, icon, prices and profit factor are stored with each room, so a read puts the saved values
// over the ones the room was built with. A new default in code therefore does not reach a room
// whose save already has the key.
template <class Archive>
void Fields(Archive& a, Saved<Archive, Room> r) {
    a.Field("title", r.title);
    a.Field("icon", r.icon);
    a.Field("unlocked", r.unlocked);
    a.Field("softPrice", r.softPrice);
    a.Field("hardPrice", r.hardPrice);
    a.Field("isKitchen", r.isKitchen);
    a.Field("isLaboratory", r.isLaboratory);
    a.Field("profitFactor", r.profitFactor);
    a.Field("roomIndex", r.roomIndex);
    a.Field("roomType", r.roomType);
    a.Field("roomLevel", r.roomLevel);
    a.Field("itemSlots", r.itemSlots);
    a.Field("roomManagerIndex", r.roomManagerIndex);
}

// Keys have to be unique only within one record: "type" also appears in ChickItem, but in another
// JSON object. Within a record, two fields under one key would share a single stored value.
template <class Archive>
void Fields(Archive& a, Saved<Archive, UpgradeItem> r) {
    a.Field("type", r.type);
    a.Field("currentLevel", r.currentLevel);
    // Stored as an index, like chickDataIndex, and linked to its row by RepairGameState.
    a.Field("upgradeDataIndex", r.upgradeDataIndex);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, Ability> r) {
    a.Field("abilityId", r.abilityId);
    a.Field("numberOfItems", r.numberOfItems);
}

// The wrapper adds a level to the JSON: the list sits under "abilitySaveData" and then
// "abilities". Moving it up into GameState would change that path, and existing saves would no
// longer match.
template <class Archive>
void Fields(Archive& a, Saved<Archive, AbilitySaveData> r) {
    a.Field("abilities", r.abilities);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, Task> r) {
    a.Field("taskId", r.taskId);
    a.Field("taskComplete", r.taskComplete);
    a.Field("taskRewardCollected", r.taskRewardCollected);
    a.Field("chickenId", r.chickenId);
    a.Field("title", r.title);
    // The underscore is part of the stored key although the field has none. This task level is
    // found under "taskSaveData", "tasks", the task's entry and then "_currentLevel".
    a.Field("_currentLevel", r.currentLevel);
    a.Field("_numLevels", r.numLevels);
    a.Field("_isDailyQuestTask", r.isDailyQuestTask);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, TaskSaveData> r) {
    a.Field("tasks", r.tasks);
    a.Field("_nextDailyGiftDateTime", r.nextDailyGiftDateTime);
    a.Field("dailyGiftDays", r.dailyGiftDays);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, DailyQuest> r) {
    a.Field("dailyQuestId", r.dailyQuestId);
    a.Field("rewardGiven", r.rewardGiven);
    a.Field("questComplete", r.questComplete);
    // The time keys of this record have no underscore, while "_nextDailyGiftDateTime" above has
    // one. No rule derives a key from its field, so each has to be copied exactly.
    a.Field("dailyQuestStartTime", r.dailyQuestStartTime);
    a.Field("rewardStartTime", r.rewardStartTime);
    a.Field("rewardedAdWatched", r.rewardedAdWatched);
    a.Field("tasks", r.tasks);
    a.Field("questActive", r.questActive);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, DailyQuestSaveData> r) {
    a.Field("dailyQuests", r.dailyQuests);
    a.Field("questRewardChickenAwakeSecondsLeft", r.questRewardChickenAwakeSecondsLeft);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, LimitedTimeOffer> r) {
    a.Field("offerStarted", r.offerStarted);
    a.Field("offerEnded", r.offerEnded);
    a.Field("databaseIndex", r.databaseIndex);
    a.Field("initialized", r.initialized);
    // The file holds a start and a duration but no end time, so both values are needed to tell
    // when an offer runs out.
    a.Field("_offerStartTime", r.offerStartTime);
    a.Field("_offerValidDuration", r.offerValidDuration);
}

// Each list counts purchases by position: hardProductPurchases[2] belongs to hardProducts[2], so
// reordering the catalogue would hand the counts to other products. The item table pointer and the
// current profit multipliers are not stored; after a read, CheckForNewItems with the item database
// sets the pointer and updates the multipliers.
template <class Archive>
void Fields(Archive& a, Saved<Archive, IAPSaveData> r) {
    a.Field("hardProductPurchases", r.hardProductPurchases);
    // The key has a lower-case h after "special". Under any other spelling the list in existing
    // saves would not be found, and CheckForNewItems would fill it with zeros.
    a.Field("specialhardProductPurchases", r.specialhardProductPurchases);
    a.Field("softProductPurchases", r.softProductPurchases);
    a.Field("starterPackPurchases", r.starterPackPurchases);
    a.Field("profitMultiplierUpgrades", r.profitMultiplierUpgrades);
    a.Field("permanentProfitBoostPurchases", r.permanentProfitBoostPurchases);
    // A damaged flag is taken as true because false would make both CheckForNewItems calls return
    // early, leaving the lists unfitted and the item table unset. With true, the counts that were
    // read are kept and fitted.
    a.VitalFlag("setupComplete", r.setupComplete, /*whenDamaged=*/true);
    // When this key or the next is missing from a save, the field keeps its default of -1, which
    // means no bundle.
    a.Field("randomSpecialProductIndexOfToday", r.randomSpecialProductIndexOfToday);
    a.Field("afterPurchaseSpecialProductIndexOfToday", r.afterPurchaseSpecialProductIndexOfToday);
}

// Each mission has its own pair of keys, not an entry in a list, so a further mission needs two
// more lines here. Saves from before such a change lack the keys and leave the defaults in place.
template <class Archive>
void Fields(Archive& a, Saved<Archive, MissionSaveData> r) {
    a.Field("hyperactiveCurrentLevel", r.hyperactiveCurrentLevel);
    a.Field("hyperactiveMaxLevelReached", r.hyperactiveMaxLevelReached);
    a.Field("chickensGoBoomCurrentLevel", r.chickensGoBoomCurrentLevel);
    a.Field("chickensGoBoomMaxLevelReached", r.chickensGoBoomMaxLevelReached);
    a.Field("chickHuntCurrentLevel", r.chickHuntCurrentLevel);
    a.Field("chickHuntMaxLevelReached", r.chickHuntMaxLevelReached);
}

// Both cooldowns are stored as what is left, not as a moment in time. Reading alone therefore does
// not count the time that passed since the save was written.
template <class Archive>
void Fields(Archive& a, Saved<Archive, CheatPreventionData> r) {
    a.Field("dailyGiftCooldownLeft", r.dailyGiftCooldownLeft);
    a.Field("offlineEarningsCooldownLeft", r.offlineEarningsCooldownLeft);
}

template <class Archive>
void Fields(Archive& a, Saved<Archive, GameStatistics> r) {
    a.Field("lifetimeSoftMoneyEarned", r.lifetimeSoftMoneyEarned);
    a.Field("lifetimeSoftMoneySpent", r.lifetimeSoftMoneySpent);
    a.Field("lifetimeHardMoneyEarned", r.lifetimeHardMoneyEarned);
    a.Field("lifetimeHardMoneySpent", r.lifetimeHardMoneySpent);
    // The key has a capital T in "lifeTime", unlike its neighbours, and must keep it to match
    // existing saves.
    a.Field("lifeTimePrestigeMoneyEarned", r.lifeTimePrestigeMoneyEarned);
    a.Field("prestigeMoneyEarnedLastReset", r.prestigeMoneyEarnedLastReset);
    a.Field("devSoftMoneyAddedSinceLastPrestige", r.devSoftMoneyAddedSinceLastPrestige);
    a.Field("devSoftMoneyAdded", r.devSoftMoneyAdded);
    a.Field("devHardMoneyAdded", r.devHardMoneyAdded);
    a.Field("lifetimeEggsSold", r.lifetimeEggsSold);
    a.Field("lifetimeRoastsSold", r.lifetimeRoastsSold);
    a.Field("lifetimePrestigeResetsUsed", r.lifetimePrestigeResetsUsed);
    a.Field("lifetimeMissionsCompleted", r.lifetimeMissionsCompleted);
    a.Field("lifetimeTaps", r.lifetimeTaps);
    a.Field("lifetimeOfflineEarnings", r.lifetimeOfflineEarnings);
    // The session time is saved like the lifetime total, so a read brings back the value of the
    // session that wrote it until something resets it.
    a.Field("_sessionPlayTime", r.sessionPlayTime);
    a.Field("softMoneyEarnedSinceLastPrestige", r.softMoneyEarnedSinceLastPrestige);
    a.Field("_lifetimePlayTime", r.lifetimePlayTime);
    a.Field("freeAdSkips", r.freeAdSkips);
    a.Field("playSessionCount", r.playSessionCount);
}

// The root of the game save. To add a field, give it a line here and a default that suits older
// saves, since a missing key leaves that default standing. Changing a field's type has a cost too:
// a stored value that no longer fits is skipped with a warning.
template <class Archive>
void Fields(Archive& a, Saved<Archive, GameState> r) {
    a.Field("gameVersion", r.gameVersion);
    // A damaged flag is taken as false, so a player who already has a save is not treated as new.
    a.VitalFlag("firstTimePlaying", r.firstTimePlaying, /*whenDamaged=*/false);
    a.Field("loadedOldSoundSettings", r.loadedOldSoundSettings);
    a.Field("isTutorialEnabled", r.isTutorialEnabled);
    a.Field("softMoneyAmount", r.softMoneyAmount);
    a.Field("hardMoneyAmount", r.hardMoneyAmount);
    a.Field("prestigeMoneyAmount", r.prestigeMoneyAmount);
    a.Field("statistics", r.statistics);
    a.Field("prestigeTotalStatisticValueSet", r.prestigeTotalStatisticValueSet);
    a.Field("prestigeDialogVisitedAfter1stNotification", r.prestigeDialogVisitedAfter1stNotification);
    a.Field("prestigeDialogVisitedAfter2ndNotification", r.prestigeDialogVisitedAfter2ndNotification);
    a.Field("cheatPrevention", r.cheatPrevention);
    a.Field("wheelSpinsLeft", r.wheelSpinsLeft);
    // The refill is stored as a start and a duration, as are the ad boost and the free hard money
    // below. Restoring only one of the two would shift the moment at which the wait ends.
    a.Field("_spinwheelRefillStartTime", r.spinwheelRefillStartTime);
    a.Field("_spinwheelRefillDuration", r.spinwheelRefillDuration);
    a.Field("isAdBoostEnabled", r.isAdBoostEnabled);
    a.Field("adBoostUsesLeft", r.adBoostUsesLeft);
    a.Field("_adBoostDuration", r.adBoostDuration);
    a.Field("_adBoostStartTime", r.adBoostStartTime);
    a.Field("_freeHardMoneyRefillStartTime", r.freeHardMoneyRefillStartTime);
    a.Field("_freeHardMoneyDelay", r.freeHardMoneyDelay);
    a.Field("_lastPlayTime", r.lastPlayTime);
    a.Field("_lastPauseTime", r.lastPauseTime);
    a.Field("starterPack", r.starterPack);
    a.Field("limitedTimeOffers", r.limitedTimeOffers);
    a.Field("userHasCollectedTwitterReward", r.userHasCollectedTwitterReward);
    a.Field("userHasCollectedFacebookReward", r.userHasCollectedFacebookReward);
    a.Field("userHasRatedApp", r.userHasRatedApp);
    a.Field("userAppRating", r.userAppRating);
    a.Field("userAppRatingPressedLater", r.userAppRatingPressedLater);
    a.Field("userAppRatingPressedNever", r.userAppRatingPressedNever);
    a.Field("userAppRatingPopupCount", r.userAppRatingPopupCount);
    // Uses WallClockField like "_lastTapTime"; the other times of this record use Field.
    a.WallClockField("_userAppRatingLastPopupTime", r.userAppRatingLastPopupTime);
    a.Field("reachedAdBoost", r.reachedAdBoost);
    a.Field("reachedTasks", r.reachedTasks);
    a.Field("reachedShop", r.reachedShop);
    a.Field("reachedPrestige", r.reachedPrestige);
    a.Field("reachedNestUpgrades", r.reachedNestUpgrades);
    a.Field("reachedRoomBrowser", r.reachedRoomBrowser);
    a.Field("reachedUpgrades", r.reachedUpgrades);
    a.Field("reachedSpinwheel", r.reachedSpinwheel);
    a.Field("reachedUpgradeBuyButton", r.reachedUpgradeBuyButton);
    a.Field("reachedRoomManager", r.reachedRoomManager);
    a.Field("reachedFirstRoomPurchase", r.reachedFirstRoomPurchase);
    a.Field("upgradeBuyButtonEggPurchased", r.upgradeBuyButtonEggPurchased);
    a.Field("questItems", r.questItems);
    a.Field("completedQuest", r.completedQuest);
    // A damaged flag is taken as true, so one bad value does not send the player back into the
    // start tutorial.
    a.VitalFlag("startTutorialComplete", r.startTutorialComplete, /*whenDamaged=*/true);
    // From here on the tutorial flags use plain Field: a stored value of the wrong type leaves the
    // flag as it was before the read and does not set it to true.
    a.Field("clickAllTutorialComplete", r.clickAllTutorialComplete);
    a.Field("nestUpgradesTutorialComplete", r.nestUpgradesTutorialComplete);
    a.Field("upgradesTutorialComplete", r.upgradesTutorialComplete);
    a.Field("shopTutorialComplete", r.shopTutorialComplete);
    a.Field("specialEggTutorialComplete", r.specialEggTutorialComplete);
    a.Field("roomsTutorialComplete", r.roomsTutorialComplete);
    a.Field("tasksTutorialComplete", r.tasksTutorialComplete);
    a.Field("prestigeTutorialComplete", r.prestigeTutorialComplete);
    a.Field("newEggTutorialComplete", r.newEggTutorialComplete);
    a.Field("kitchenUnlockedTutorial", r.kitchenUnlockedTutorial);
    a.Field("kitchenSpecialReadyTutorial", r.kitchenSpecialReadyTutorial);
    a.Field("kitchenSpecialBlockedTutorial", r.kitchenSpecialBlockedTutorial);
    a.Field("goldenEggTutorialComplete", r.goldenEggTutorialComplete);
    a.Field("chickHuntTutorialComplete", r.chickHuntTutorialComplete);
    a.Field("adBoostTutorialComplete", r.adBoostTutorialComplete);
    // Singular "chicken" here, but plural "chickens" in the keys of MissionSaveData. Both
    // spellings are part of the format.
    a.Field("chickenGoBoomTutorialComplete", r.chickenGoBoomTutorialComplete);
    a.Field("eggCookerTutorialComplete", r.eggCookerTutorialComplete);
    a.Field("doubleCashDealTutorialComplete", r.doubleCashDealTutorialComplete);
    a.Field("starterPacksTutorialComplete", r.starterPacksTutorialComplete);
    a.Field("limitedTimePacksTutorialComplete", r.limitedTimePacksTutorialComplete);
    a.Field("spinwheelTutorialComplete", r.spinwheelTutorialComplete);
    a.Field("sleepingChickensTutorialComplete", r.sleepingChickensTutorialComplete);
    a.Field("laboratoryUnlockedTutorialComplete", r.laboratoryUnlockedTutorialComplete);
    a.Field("abilityTutorialHatchSpeedComplete", r.abilityTutorialHatchSpeedComplete);
    a.Field("abilityTutorialProfitsComplete", r.abilityTutorialProfitsComplete);
    a.Field("abilityTutorialRelaxedComplete", r.abilityTutorialRelaxedComplete);
    a.Field("abilityTutorialMassMutationComplete", r.abilityTutorialMassMutationComplete);
    a.Field("improvedBarnTutorialComplete", r.improvedBarnTutorialComplete);
    a.Field("upgradeBuyButtonTutorialComplete", r.upgradeBuyButtonTutorialComplete);
    a.Field("roomManagerTutorialComplete", r.roomManagerTutorialComplete);
    a.Field("notificationGiftD3", r.notificationGiftD3);
    a.Field("notificationGiftD7", r.notificationGiftD7);
    a.Field("notificationGiftD14", r.notificationGiftD14);
    a.Field("notificationGiftD30", r.notificationGiftD30);
    a.Field("notificationGiftD90", r.notificationGiftD90);
    // The key says "Gifts" where the field says "Gift", so neither can be derived from the other.
    a.Field("_notificationGiftsSetTime", r.notificationGiftSetTime);
    a.Field("notificationGiftsAreSet", r.notificationGiftsAreSet);
    a.Field("rooms", r.rooms);
    a.Field("upgrades", r.upgrades);
    a.Field("taskSaveData", r.taskSaveData);
    a.Field("abilitySaveData", r.abilitySaveData);
    // The purchase record comes back without its item table, so run CheckForNewItems on it before
    // asking for multipliers.
    a.Field("iapSaveData", r.iapSaveData);
    a.Field("missionData", r.missionData);
    a.Field("dailyQuestData", r.dailyQuestData);
    // A damaged flag is taken as false, so bad data alone does not ask for the rooms to be made
    // anew.
    a.VitalFlag("forceRecreateRoomsOnce", r.forceRecreateRoomsOnce, /*whenDamaged=*/false);
    a.Field("specialEggLastSpawnedIndex", r.specialEggLastSpawnedIndex);
    a.Field("lastMissionIndex", r.lastMissionIndex);
    a.Field("nestUpgradeMultiplierIndex", r.nestUpgradeMultiplierIndex);
    a.Field("hasUsedDevCheat", r.hasUsedDevCheat);
    a.Field("lastLoginDayOfMonth", r.lastLoginDayOfMonth);
    a.Field("boughtSpecialHardProductToday", r.boughtSpecialHardProductToday);
    a.Field("hasClickedEggCookerLevel1LeftMenuIcon", r.hasClickedEggCookerLevel1LeftMenuIcon);
    a.Field("hasClickedEggCookerLevel2LeftMenuIcon", r.hasClickedEggCookerLevel2LeftMenuIcon);
}

// A root of its own with its own JSON text, so settings can be saved and read without touching the
// game state.
template <class Archive>
void Fields(Archive& a, Saved<Archive, AppSettings> r) {
    a.Field("isMusicOn", r.isMusicOn);
    a.Field("isSoundsOn", r.isSoundsOn);
    a.Field("targetFrameRate", r.targetFrameRate);
}

namespace {

// Shared by both roots. The result tells only whether the text was a JSON object: "{}" gives true
// and changes nothing, and fields skipped for a bad value do not turn it into false.
template <class Record>
bool ReadRoot(const std::string& json, const char* name, Record& record) {
    const std::optional<Json> root = Json::Parse(json);
    // Valid JSON can still be a list or a number, which has no keys to look up. Leaving here,
    // before decoding starts, means the record is untouched whenever the result is false.
    if (!root || !root->IsObject()) return false;
    SaveReader(*root, name).Decode(record);
    return true;
}

}  // namespace

// Encode builds the whole JSON value from the Fields lists before Dump turns it into text, so the
// state is only read.
std::string ToSavedJson(const GameState& state) {
    return SaveWriter::Encode(state).Dump();
}

std::string ToSavedJson(const AppSettings& settings) {
    return SaveWriter::Encode(settings).Dump();
}

// Even after true, the counts, indexes and levels are as the file had them. Run RepairGameState
// before using them unchecked.
bool FromSavedJson(const std::string& json, GameState& state) {
    return ReadRoot(json, "gameState", state);
}

// Fields absent from the text keep what the caller put in, so pass settings that already hold
// their defaults.
bool FromSavedJson(const std::string& json, AppSettings& settings) {
    return ReadRoot(json, "appSettings", settings);
}

}  // namespace henvale
