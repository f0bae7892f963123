#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/AbilitySaveData.h"
#include "core/records/CheatPreventionData.h"
#include "core/records/DailyQuestSaveData.h"
#include "core/records/GameStatistics.h"
#include "core/records/MissionSaveData.h"
#include "core/records/MoneyValue.h"
#include "core/records/Room.h"
#include "core/records/TaskSaveData.h"
#include "core/records/UpgradeItem.h"
#include "core/store/IAPSaveData.h"
#include "core/store/LimitedTimeOffer.h"
#include "platform/device/DateTime.h"

namespace henvale {

struct QuestData;

/// The root of everything that is saved. The keys and their order are in core/save/SavedFields.cpp.
struct GameState {
    /// The buy amounts that `nestUpgradeMultiplierIndex` chooses between.
    static constexpr int NEST_UPGRADE_MULTIPLIER_COUNT = 3;

    std::string gameVersion = "fresh";
    bool firstTimePlaying = true;
    bool loadedOldSoundSettings = false;
    bool isTutorialEnabled = false;

    // Balances
    MoneyValue softMoneyAmount{Currency::SOFT, 0};
    MoneyValue hardMoneyAmount{Currency::HARD, 0};
    MoneyValue prestigeMoneyAmount{Currency::PRESTIGE, 0};
    GameStatistics statistics;
    bool prestigeTotalStatisticValueSet = false;
    bool prestigeDialogVisitedAfter1stNotification = false;
    bool prestigeDialogVisitedAfter2ndNotification = false;
    CheatPreventionData cheatPrevention;

    // Timers, in local time
    int wheelSpinsLeft = 2;
    DateTime spinwheelRefillStartTime;
    TimeSpan spinwheelRefillDuration;
    bool isAdBoostEnabled = false;
    int adBoostUsesLeft = 0;
    /// All the time granted since the boost started.
    TimeSpan adBoostDuration;
    DateTime adBoostStartTime;
    DateTime freeHardMoneyRefillStartTime;
    TimeSpan freeHardMoneyDelay;

    /// The moment of the last save, in local time and in UTC.
    DateTime lastPlayTime;
    DateTime lastPauseTime;

    // Offers
    std::optional<LimitedTimeOffer> starterPack;
    /// One for each starter pack.
    std::vector<LimitedTimeOffer> limitedTimeOffers;

    // Social buttons and the rate-app prompt
    bool userHasCollectedTwitterReward = false;
    bool userHasCollectedFacebookReward = false;
    bool userHasRatedApp = false;
    int userAppRating = 0;
    bool userAppRatingPressedLater = false;
    bool userAppRatingPressedNever = false;
    int userAppRatingPopupCount = 0;
    /// Local time. It is saved as the wall clock reads, so it comes back without a kind.
    DateTime userAppRatingLastPopupTime;

    // Features reached
    bool reachedAdBoost = false;
    bool reachedTasks = false;
    bool reachedShop = false;
    bool reachedPrestige = false;
    bool reachedNestUpgrades = false;
    bool reachedRoomBrowser = false;
    bool reachedUpgrades = false;
    bool reachedSpinwheel = false;
    bool reachedUpgradeBuyButton = false;
    bool reachedRoomManager = false;
    bool reachedFirstRoomPurchase = false;
    bool upgradeBuyButtonEggPurchased = false;

    /// The steps of the running tutorial line. They do not survive a restart: each one loads as null.
    std::vector<const QuestData*> questItems;
    /// How many of them are done.
    int completedQuest = 0;

    // Tutorial lines done
    bool startTutorialComplete = false;
    bool clickAllTutorialComplete = false;
    bool nestUpgradesTutorialComplete = false;
    bool upgradesTutorialComplete = false;
    bool shopTutorialComplete = false;
    bool specialEggTutorialComplete = false;
    bool roomsTutorialComplete = false;
    bool tasksTutorialComplete = false;
    bool prestigeTutorialComplete = false;
    bool newEggTutorialComplete = false;
    bool kitchenUnlockedTutorial = false;
    bool kitchenSpecialReadyTutorial = false;
    bool kitchenSpecialBlockedTutorial = false;
    bool goldenEggTutorialComplete = false;
    bool chickHuntTutorialComplete = false;
    bool adBoostTutorialComplete = false;
    bool chickenGoBoomTutorialComplete = false;
    bool eggCookerTutorialComplete = false;
    bool doubleCashDealTutorialComplete = false;
    bool starterPacksTutorialComplete = false;
    bool limitedTimePacksTutorialComplete = false;
    bool spinwheelTutorialComplete = false;
    bool sleepingChickensTutorialComplete = false;
    bool laboratoryUnlockedTutorialComplete = false;
    bool abilityTutorialHatchSpeedComplete = false;
    bool abilityTutorialProfitsComplete = false;
    bool abilityTutorialRelaxedComplete = false;
    bool abilityTutorialMassMutationComplete = false;
    bool improvedBarnTutorialComplete = false;
    bool upgradeBuyButtonTutorialComplete = false;
    bool roomManagerTutorialComplete = false;

    // Return gifts
    bool notificationGiftD3 = false;
    bool notificationGiftD7 = false;
    bool notificationGiftD14 = false;
    bool notificationGiftD30 = false;
    bool notificationGiftD90 = false;
    /// UTC.
    DateTime notificationGiftSetTime;
    bool notificationGiftsAreSet = false;

    // The farm
    std::vector<Room> rooms;
    std::vector<UpgradeItem> upgrades;

    // Each of these is absent until its owner has set it up.
    std::optional<TaskSaveData> taskSaveData;
    std::optional<AbilitySaveData> abilitySaveData;
    std::optional<IAPSaveData> iapSaveData;
    std::optional<MissionSaveData> missionData;
    std::optional<DailyQuestSaveData> dailyQuestData;

    bool forceRecreateRoomsOnce = true;
    /// -1 until there has been one; change them through their setters.
    int specialEggLastSpawnedIndex = -1;
    int lastMissionIndex = -1;
    int nestUpgradeMultiplierIndex = 0;
    bool hasUsedDevCheat = false;
    int lastLoginDayOfMonth = -1;
    bool boughtSpecialHardProductToday = false;
    bool hasClickedEggCookerLevel1LeftMenuIcon = false;
    bool hasClickedEggCookerLevel2LeftMenuIcon = false;

    /// Both store 0 in place of a negative index.
    void SetSpecialEggLastSpawnedIndex(int index);
    void SetLastMissionIndex(int index);

    /// Registers an empty nest.
    void RegisterItemSlot(int roomIndex, int slotIndex);
    /// Copies the nest over the one at `slotIndex`, whose address stays; an index past the end appends it.
    void RegisterItemSlot(const ItemSlot& s, int roomIndex, int slotIndex);
    /// Puts a new item for that row at the index; a negative index appends it.
    void RegisterUpgradeItem(const UpgradeData* type, int addToSpecificIndex = -1);

    /// Creates the purchase record, or fits it to the catalogue.
    void ValidateIAPSaveData(const IAPProductDatabase& db, const ItemDatabase& itemDB);
    /// Creates the mission levels when they are absent.
    void CheckMissionData();

    /// Null, after an error line, for an invalid index.
    LimitedTimeOffer* GetLimitedTimeOffer(int offerArrayIndex);
};

}  // namespace henvale
