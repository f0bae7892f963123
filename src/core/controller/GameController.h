#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/GameEconomy.h"
#include "core/records/AppSettings.h"
#include "core/records/DeveloperSettings.h"
#include "core/save/GameStateSerializer.h"
#include "core/store/IAPProductData.h"
#include "platform/device/DateTime.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class PhysEggBehaviour;
class SpecialEggBehaviour;
struct GameState;
struct ItemDatabase;
struct LimitedTimeOffer;
struct SoftProductData;
struct TempMissionData;
struct UpgradeData;
struct UpgradeItem;
struct UpgradeMultiplierItem;

/// The hub of the game scene. It owns the live state and the economy, and polls everything that depends on time.
/// Each group of members below is defined in the file that it names.
class GameController : public Component, public SingleInstance<GameController> {
public:
    using Currency = henvale::Currency;
    /// How the next controller gets its state.
    enum class ControlState { START_SESSION, LOAD_PRESTIGE };

    static constexpr const char* SAVE_FILE_NAME = "henvale.pipwick";
    /// What the player is told when the save is in trouble.
    static constexpr std::string_view RESTORED_NOTICE = "Your farm was restored from its last good save.";
    static constexpr std::string_view LOST_NOTICE = "Your old farm could not be read. It has been kept aside.";
    static constexpr std::string_view CANNOT_SAVE_NOTICE = "Your farm could not be saved. Is the disk full?";
    static constexpr std::string_view CANNOT_WRITE_NOTICE =
        "Your farm could not be saved. Its folder cannot be written.";
    static constexpr float UI_COOLDOWN_TIME_IN_SECONDS = 0.15f;
    static constexpr bool LABORATORY_ALLOWED = true;
    static constexpr int NOTIFICATION_ID_AD_BOOST = 9999;
    static constexpr int NOTIFICATION_ID_DAILY_GIFT = 9998;
    static constexpr int NOTIFICATION_ID_NOTIFICATION_GIFT_D3 = 9003;
    static constexpr int NOTIFICATION_ID_NOTIFICATION_GIFT_D7 = 9007;
    static constexpr int NOTIFICATION_ID_NOTIFICATION_GIFT_D14 = 9014;
    static constexpr int NOTIFICATION_ID_NOTIFICATION_GIFT_D30 = 9030;
    static constexpr int NOTIFICATION_ID_NOTIFICATION_GIFT_D90 = 9090;
    static constexpr int adBoostUsesMax = 8;
    static constexpr float adBoostHoursAddedOnUse = 3;
    static constexpr float rateAppPopupLifetimeMinutesRequired = 15;

    /// `LOAD_PRESTIGE` from a prestige reset until the app next comes back from the background.
    static inline ClassWide<ControlState> controlState{ControlState::START_SESSION};
    /// The level of the shown room.
    static inline ClassWide<int> currentRoomLevel{1};
    static inline ClassWide<int> languageIndex;
    /// Stops mission countdowns. Set it through `PauseTimers`.
    static inline ClassWide<bool> pauseTimers;
    static inline ClassWide<bool> justSwitchedToPlayView;
    static inline ClassWide<bool> PRESTIGE_HAPPENED_DURING_THIS_SESSION;
    /// This run of the app began a brand-new game.
    static inline ClassWide<bool> firstPlaySession;
    static inline ClassWide<bool> firstPlaySessionToday;
    /// For tests: the step of the start-up with this name throws, in this run of the app.
    static inline ClassWide<std::string> startUpFault;
    /// What the player is told while the last save of this run has failed, which says why; empty while saving works.
    static inline ClassWide<std::string_view> cannotSaveNotice;

    // The scene sets these.
    std::string gameStateFileName = SAVE_FILE_NAME;
    const ItemDatabase* itemDatabase = nullptr;
    DeveloperSettings developerSettings;
    /// By room index.
    std::vector<Sprite> roomIcons;
    Sprite notificationGiftIcon;
    int spinwheelSpinsMax = 2;
    float spinwheelSpinsRefillDelayMinutes = 10;
    float rateAppPopupSessionMinutesRequired = 3;
    float rateAppPopupFrequencyMinutes = 30;

    /// Never null once the controller has obtained it, which is the first thing that it does.
    std::shared_ptr<GameState> gameState;
    GameEconomy economy;
    AppSettings appSettings;
    DateTime stateLoadTime;
    /// The nest that the select-egg dialog works on.
    int slotIndex = 0;
    int userIsDeveloperCounter = 0;

    /// Null, with an error line, before the first controller of the run exists.
    static GameController* Instance();
    /// The same without the complaint, for code that also runs outside the game scene.
    static GameController* InstanceOrNull() { return SingleInstance::Instance(); }

    // Start-up (StartUp.cpp)
    void SetTargetFrameRate();
    bool CheckIsThisFirstSessionOfTheDay();

    // Saving, and leaving the app (GameController.cpp)
    void SaveGameState();
    /// Sells the pile without effects, unless a mission runs.
    void SellEggPileQuietly();
    void OnExitGame();
    TimeSpan TimePassedSinceLastPause() const;

    // Odds and ends (GameController.cpp)
    /// Makes the menus ignore presses for a moment, so that fast tapping does not open one by accident.
    void StartTabCooldown(float cooldownTime = UI_COOLDOWN_TIME_IN_SECONDS);
    bool UiTabsOnCooldown() const { return uiTabsOnCooldown; }
    static void PauseTimers(bool pause) { pauseTimers = pause; }
    bool IsOnline() const;
    bool IsDeveloper() const;
    bool IsSessionTimeOverSpecifiedNumberOfMinutes(float minutes) const;
    void ProcessGameStatistics(float timePassedInSeconds);

    // Rooms and table lookups (Rooms.cpp). A bad index is logged and gives null.
    /// The shown room.
    int RoomIndex() const { return _roomIndex; }
    void SetRoomIndex(int index);
    int GetCurrentRoomLevel();
    Room& GetCurrentRoom();
    Room* GetRoom(int index) const;
    std::vector<Room>& GetRooms() const;
    /// The nest at `slotIndex` of the shown room.
    ItemSlot& GetcurrentSlot();
    int HowManyRoomsAreUnlocked() const;
    Sprite FindRoomIcon(int roomId) const;
    std::vector<Room> CreateHardCodedRooms() const;
    const ChickData* GetChickData(int index) const;
    const UpgradeData* GetUpgradeData(int index) const;
    const std::vector<ChickData>& GetAvailableChicks() const;
    std::vector<UpgradeItem>& GetAvailableUpgrades() const;
    const std::vector<TempMissionData>& GetTempMissions() const;
    /// The star levels that the shown room offers. A nest with that many stars is fully upgraded.
    std::span<const int> GetSlotUpgradeMilestoneListForThisRoom() const;
    int GetHighestAvailableNestIndexForThisRoom() const;

    // The wallet (Wallet.cpp). Amounts that are negative or not finite are refused.
    void AddMoney(MoneyValue val);
    /// Takes the rounded amount, whether or not it is there: test `CanAfford` first.
    void RemoveMoney(MoneyValue val);
    bool CanAfford(MoneyValue price) const;
    const MoneyValue& GetSoftMoneyAmount() const;
    const MoneyValue& GetHardMoneyAmount() const;
    const MoneyValue& GetPrestigeMoneyAmount() const;
    static const CurrencyData& GetCurrency(Currency c);
    /// Credits the item and returns what it fetched.
    float OnSoldItem(PhysEggBehaviour& item);
    static MoneyValue CalculateItemValue(PhysEggBehaviour* item);

    // Purchases (Purchases.cpp). The caller has tested `CanAfford`.
    /// Buys a chicken for that nest; it is free during the tutorials that ask for one.
    void OnSpawnChickItem(const ChickData& type, int roomIndex, int nestIndex);
    /// Whether a chicken bought now costs nothing, so that its button can say so.
    static bool IsChickOnTheHouse();
    void OnSpawnChickItem(int itemIndex, int roomIndex, int nestIndex);
    void OnPurchasedUpgradeItem(UpgradeItem& item);
    void OnPurchasedUpgradeMultiplierItem(UpgradeMultiplierItem& multiplierItem);
    void OnPurchasedIncreasedMissionTime();
    void OnPurchasedShopProductItem(const SoftProductData& item);
    /// Works the four boosts out afresh from the upgrades' levels.
    void RecalculateBoosts();
    float CalculatedProfitBoost() const { return calculatedProfitBoost; }
    float CalculatedTapBoost() const { return calculatedTapBoost; }
    float CalculatedStressBoost() const { return calculatedStressBoost; }
    float CalculatedEnergyBoost() const { return calculatedEnergyBoost; }
    float GetCurrentAllChickenProfitUpgradeMultiplier() const;
    float GetCurrentChickenProfitUpgradeMultiplier(int chickenIndex) const;

    // Rewards (Payouts.cpp)
    /// Pays a reward of any kind. One that an ad multiplied arrives already multiplied.
    void CollectReward(const RewardItem& rew);
    static void LogCurrencyReward(const RewardItem& rew);
    /// Lets coins fly from the chicken's world position, and pays once they have landed.
    void OnPlayerWokeChickenUp(int chickenIndex, Vec2 chickenPosition);
    void OnCollectedSpecialEgg(SpecialEggBehaviour& eggItem);
    void OnCollectedTwitterButtonReward(MoneyValue reward);
    void OnCollectedFacebookButtonReward(MoneyValue reward);
    static void GiveQuestLineReward(MoneyValue questReward);
    static void OnTempMissionStart(const TempMissionData* mission, int missionLevel, bool alreadyBeatThisLevel);
    void OnTempMissionComplete(const TempMissionData* mission, int missionLevel, bool alreadyBeatThisLevel,
                               bool levelPassed);

    // Prestige (Prestige.cpp)
    bool PrestigeAvailable() const;
    bool HasPlayerDoneAPrestigeResetAtLeastOnce() const;
    void SetPrestigeMenuVisited();
    /// Pays the gain and starts the farm over at the end of the frame.
    void StartPrestigeReset(bool boosted);
    /// The developer's reset: deletes the save and starts a brand-new game at the end of the frame.
    void ResetProgress();

    // Milestones (Milestones.cpp)
    /// Sets the state's flag of that name and reveals its feature. Callers test the flag first.
    void SetProgressionMilestoneReached(std::string_view milestoneName);
    /// Holds the next milestone and tutorial back for a while, counted from now.
    void StartProgressionMilestoneCooldown();

    // Time away (OfflineEarnings.cpp)
    /// What the whole farm earns in that time. Unless sleep is ignored, this spends banked awake time.
    MoneyValue CalculateIdleProfits(TimeSpan duration, bool ignoreSleepEffects, bool ignoreProfitBoost);
    /// What the offline-earnings dialog offers. It grows if the player leaves again before collecting it.
    const MoneyValue& GetSoftCurrencyEarnedSinceLastPlay() const { return softCurrencyEarnedSinceLastPlay; }
    /// Hands those earnings over as a reward, to be paid by the caller. Call it once for each collection.
    static std::shared_ptr<RewardItem> GetOfflineEarningsAsReward(bool doubled);

    // The ad profit boost (AdBoost.cpp)
    void OnEnableAdBoost();
    bool IsAdBoostEnabled() const;
    int AdBoostsLeft() const;
    TimeSpan AdBoostTimeLeft() const;
    void RefillAdBoostUses();

    // What a finished video does (AdBoost.cpp)
    static void OnRewardedAdStart(std::string_view zone);
    void OnFinishedProfitBoostAd();
    static void OnFinishedOfflineEarningsDoubleAd();
    static void OnFinishedSpinwheelSpinsAd();
    void OnFinishedFreeHardMoneyAd();
    static void OnFinishedDoubleMissionTimeAd();
    void OnFinishedTimedGiftAd();

    // Wheel spins (WheelSpins.cpp)
    bool HasPlayerUnlockedSpinwheel() const;
    bool AreSpinwheelsSpinsAtMaxCapacity() const;
    void UseWheelSpin();
    void AddWheelSpins(int howMany);
    void StartSpinwheelTimer();
    /// Negative between running out and the next poll.
    TimeSpan SpinwheelRefillTimeLeft() const;

    // Gifts (Gifts.cpp)
    void StartDailyGiftCooldown();
    /// Looks for a return gift that has fallen due, in a moment.
    void ForceCheckNotificationGiftStatus();
    /// A return gift is waiting for the play screen to be on top.
    bool ShowNotificationGiftASAP() const { return showNotificationGiftASAP; }

    // The rate-app prompt (RateApp.cpp)
    void DebugRateAppDelay(float delaySec);

    // Offers (Offers.cpp)
    void OnLimitedTimeOfferStarted(LimitedTimeOffer& offer);
    /// The running offer of that type, or null.
    LimitedTimeOffer* GetCurrentLimitedTimeOffer(IAPProductData::PackType packType) const;
    LimitedTimeOffer* GetStarterPackOffer(int starterPackIndex) const;
    void ForceStartStarterPackOffer();
    static void ForceHideLeftMenuIAPOffer();

private:
    // StartUp.cpp
    void Awake() override;
    void Start() override;
    void OnSessionStarted();
    std::shared_ptr<GameState> LoadGameState();
    std::shared_ptr<GameState> InitNewGameState();
    /// After a start-up step that threw and left no state: a new game, or at least a state.
    void StartOverAfterAFailure();
    /// Keeps the save file, if there is one, as an unreadable one, so that no later save overwrites it.
    void SetSaveAside();
    /// Says that the farm was restored or lost, on this launch or on one whose notice never came into sight.
    void PassOwedNotice();
    void StartNewGame();
    void ContinueGame();
    void SetupDailyQuests(bool loadedGame);
    void ValidateOldPlayerSpinwheelUnlockedData();
    Routine CheckInGameNotifications();
    Routine WaitForEggPool();

    // GameController.cpp
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void SaveStateAndSettings();
    /// A copy of the state in which the rewards that wait in a dialog are paid; empty when none does.
    std::optional<GameState> StateWithOpenRewardsPaid() const;
    void ReturnToGameChecks(bool wasGamePaused);
    /// Starts `GameStateSaveTimer`. The polling loop starts it again whenever it does not run.
    void StartAutosave();
    Routine GameStateSaveTimer(int saveDelay);
    Routine ProcessUpdate();
    Routine TabCooldown();

    // Rooms.cpp
    void NewRoomsCheck();
    void ValidateUpgradeItems();
    void SetupUpgradeData();
    void SetupChickData();

    // Wallet.cpp
    /// Raises the balance and its statistics, and tells nobody. False for an amount that is refused.
    static bool Credit(GameState& state, MoneyValue val);

    // RoomManagers.cpp
    void ProcessRoomManagerActivation();
    Routine StartRoomManager(int managedRoomIndex);
    void ResetManagerRoomsLastTapTime();

    // Payouts.cpp
    Routine PayWakeUpReward(std::shared_ptr<RewardItem> reward, Vec2 chickenPosition);
    void OpenNextMission();

    // Prestige.cpp
    void ProcessPrestigeAvailable();
    void OnPrestigeBecameAvailable();
    void OnPrestigeLoaded();
    void ReloadGameScene();

    // Milestones.cpp
    void ProcessProgressionMilestones();
    Routine ProgressionMilestoneCooldown();
    Routine StartRoomsTutorialSoon();
    void ProcessDailyQuestStatus();
    void CheckSleepingTutorialStatus();

    // OfflineEarnings.cpp
    TimeSpan TimeAway(bool wasGamePaused) const;
    void HandleOfflineEarnings(bool wasGamePaused);
    void CreditOfflineEarnings(MoneyValue earnings);
    void CheckChickenSleepingStatuses(bool wasGamePaused);
    void StartOfflineEarningsCooldown();
    Routine OfflineEarningsCooldown();
    /// Takes the real time since they were last counted off both saved cooldowns, so that they also run out in the
    /// background and while the app is closed. A clock turned back counts as no time.
    void CountDownCheatPreventionCooldowns();

    // AdBoost.cpp
    void ProcessAdBoostTimer();
    /// False when it is cancelled already.
    static bool CancelAdBoostNotification();

    // WheelSpins.cpp
    void CalculateOfflineWheelSpins();
    void ProcessSpinwheelRefillTimer();

    // Gifts.cpp
    void CheckDailyGiftCooldownStatusOnStartup();
    Routine DailyGiftCooldown();
    Routine ForceCheckNotificationGiftStatusAfterDelay();
    void SetupNotificationGifts();
    void CheckNotificationGifts();
    void ProcessNotificationGiftCheck();
    void CheckNotificationGiftStatus();

    // RateApp.cpp
    void ProcessUserAppRating();
    static Routine RateAppDelayedPopup(float delay);

    // Offers.cpp
    void ValidatePackIAPOffers();
    void ProcessLimitedTimeOffers();
    void ProcessStarterPackOffer(const IAPProductData& pack);

    /// The state on its way across a prestige reload.
    static inline ClassWide<std::shared_ptr<GameState>> beforePrestigeState;

    int _roomIndex = 0;
    std::vector<bool> _activeRoomManagers;

    float calculatedProfitBoost = 1;
    float calculatedTapBoost = 1;
    float calculatedStressBoost = 1;
    float calculatedEnergyBoost = 1;

    /// Where this scene's state came from, when it was read from the disk.
    SaveSource _loadedFrom = SaveSource::NONE;
    bool _continueGameHappened = false;
    bool _startMethodIsComplete = false;
    bool _processUpdateRunning = false;
    bool _autosaveRunning = false;
    bool _inBackground = false;
    /// The scene is about to be reloaded.
    bool _resetting = false;
    bool lastPrestigeAvailable = false;

    bool uiTabsOnCooldown = false;
    float _tabCooldownLeft = 0;
    bool _progressionMilestoneOnCooldown = false;
    bool _resetProgressionMilestoneCooldown = false;

    MoneyValue softCurrencyEarnedSinceLastPlay;
    /// The dialog has been offered those earnings and has not taken them yet.
    bool _offlineEarningsUncollected = false;
    bool _offlineEarningsDialogOnCooldown = false;
    /// When the saved cooldowns were last counted down: the save's own time, to begin with.
    DateTime _cooldownsCountedAt;

    bool _spinWheelTimerRunning = false;
    bool _dailyGiftOnCooldown = false;
    bool _forceCheckingNotificationGift = false;
    bool _checkedNotificationGift = false;
    bool showNotificationGiftASAP = false;
    int notificationGiftDay = -1;
};

}  // namespace henvale
