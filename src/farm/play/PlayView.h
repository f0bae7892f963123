#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <vector>

#include "core/economy/OmeletteLevelType.h"
#include "core/records/MoneyValue.h"
#include "farm/nest/NestSprite.h"
#include "platform/scene/Template.h"
#include "ui/views/TopLevelView.h"

namespace henvale {

class Button;
class Image;
class ItemSlotBehaviour;
class LeftContent;
class ObjectPool;
class PhysEggBehaviour;
class SlotGrid;
class SpecialEggBehaviour;
class TempMissionOverlay;
class Text;
class TooltipBehaviour;
struct AudioEventData;
struct ChickData;
struct ItemSlot;
struct MusicTrackData;
struct Room;
struct TempMissionData;

/// The farm: the nests of all rooms, of which one room is shown, and the pile of what they have laid.
/// Each topic below has a source file of its own.
class PlayView final : public TopLevelView<PlayView> {
public:
    /// A pile that grows beyond this sells itself.
    static constexpr int MAX_PILE_SIZE = 990;

    static inline ClassWide<bool> disableRoomAndUpgradeButtons;
    static inline ClassWide<bool> playViewHidden;
    /// The special egg appeared while its tutorial could not start.
    static inline ClassWide<bool> startDelayedEggQuest;
    /// Read it freely; change it through `SetUpgradesViewVisible`.
    static inline ClassWide<bool> _upgradesViewVisible;
    /// The eggs and roasts of all rooms, oldest first. An entry may outlive its object.
    static inline ClassWide<std::vector<Handle<PhysEggBehaviour>>> physEggs;

    /// One for each room, in room order.
    std::vector<Handle<SlotGrid>> slotGrids;
    Template nestTemplate;
    std::vector<NestSprite> nestSprites;
    Template nestLevelUpParticlePrefab;
    Handle<ObjectPool> eggPool;
    Handle<LeftContent> leftContent;
    Handle<SpecialEggBehaviour> specialEgg;
    Handle<TooltipBehaviour> tooltip;
    Handle<SceneObject> collectPileButtonObject;
    Handle<SceneObject> frameRateCounter;

    Template roomUnlockedParticles;
    Handle<SceneObject> lockedRoomOverlay;
    Handle<SceneObject> lockedRoomInfoContainer;
    Handle<Text> lockedRoomTitle;
    Handle<Image> lockedRoomIcon;
    Handle<Text> roomPriceLabelSoft;
    Handle<Text> roomPriceLabelHard;
    Handle<Button> buyRoomButtonSoft;
    Handle<Button> buyRoomButtonHard;

    const AudioEventData* superTapSound = nullptr;
    const AudioEventData* eggToOmelettesClip = nullptr;
    const AudioEventData* sellSound = nullptr;
    const MusicTrackData* roomUnlockedMusic = nullptr;

    /// The shown room's grid.
    Handle<SlotGrid> grid;
    /// The hatched chickens of the shown room, as of a moment ago.
    int currentRoomChickenCount = 0;

    // The screen, its nests and its menus (PlayView.cpp)

    void OnOpened() override;
    /// Moves the screen on or off the display. Its nests keep running either way.
    void MakeVisible(bool visible);
    /// Nothing covers the screen, and the nests show their chickens rather than their upgrades.
    static bool IsInPlainView() { return IsOnTop() && !_upgradesViewVisible; }

    /// Replaces the nest at `slotIndex` of a grid; of the shown room's if none is given. `slot` must outlive it.
    ItemSlotBehaviour& CreateItemSlot(ItemSlot& slot, int slotIndex, SlotGrid& slotGrid);
    ItemSlotBehaviour& CreateItemSlot(ItemSlot& slot, int slotIndex);
    /// Null for an invalid index.
    SlotGrid* GetSlotGrid(int roomIndex) const;
    /// Looks among the nests of the shown room only.
    ItemSlotBehaviour* GetItemSlotBehaviourWithGivenIndex(int slotIndex) const;
    void UpdateCurrentRoomItemSlotsUI();
    bool IsAnyChickenAsleepInGivenRoom(int roomIndex) const;
    void ForceChickensAsleep(int roomIndex);
    void ForceEndChickenTaps();
    static bool AllowChickenExplosions() { return true; }

    /// Counts a tap of the player's on a chicken. Fast tapping clears the menus out of the way.
    void RegisterItemTap();
    void ShowMenus();
    void HideMenus();
    /// Closes the dialogs of the four tabs.
    static void HideTopLevelMenus();
    void SetStarterPackActive(bool state, int starterPackDatabaseIndex);
    void ShowFramerateCounter(bool show);

    // Rooms and the upgrade view (Rooms.cpp)

    Room* CurrentRoom() const { return _room; }
    /// Set the controller's room index first.
    void ShowRoom(Room* toRoom);
    void OnBuyRoomSoftPressed();
    void OnBuyRoomHardPressed();
    void UpdateRoomBuyButtons();
    void ChangeRoomForGoldenEggTutorial();

    static bool IsRoomUnlocked(int roomIndex);
    static bool IsCurrentRoomUnlocked();
    static bool IsKitchenUnlocked(int kitchenIndex) { return IsRoomUnlocked(kitchenIndex); }
    bool AreWeCurrentlyInKitchen(int kitchenIndex) const;

    void SetUpgradesViewVisible(bool state);
    void ToggleUpgradesView(bool state) { OnToggleUpgradeViewPressed(state, false); }
    /// Applies `state` when `overrideCooldown` is set; otherwise flips the view, whatever `state` says.
    void OnToggleUpgradeViewPressed(bool state, bool overrideCooldown);

    // The pile (EggPile.cpp)

    /// Drops an egg of that type of chicken. It may be sold before this returns, if it fills the pile.
    PhysEggBehaviour& SpawnPhysEgg(Vec2 worldPoint, int eggRoomIndex, int chickIndex, bool golden);
    /// Null when the chicken's type names no roast.
    PhysEggBehaviour* SpawnRoast(const ChickData& chicken, SceneObject& target, int roastRoomIndex,
                                 std::string_view sortingLayer, bool guaranteedGoldenRoast);
    /// Sells all that lies in any room.
    void OnCollectPilePressed(bool overrideUpgradesViewCheck = false, bool overrideMissionCheck = false);
    /// Clears the pile, or only the missions' roasts, without payment.
    void QuietlyRemoveCurrentEggPile(bool onlyMissionRoasts);

    MoneyValue CalculateCurrentEggPileValue() const;
    MoneyValue GetNonChangingEggPileValue(bool countRoasts) const;
    MoneyValue CalculateChickensGoBoomRoastsValue() const;
    MoneyValue CalculateChickenHuntRoastsValue() const;

    void EggsToOmelettes(int omelettesRoomIndex, OmeletteLevelType omeletteLevel);
    bool IsThereAnOmeletteTransformableEggInTheKitchen(int kitchenIndex) const;
    bool IsThereAnyOmeletteTransformableEggsInAnyRoom() const;
    /// With neither flag, shows exactly the items of the controller's room.
    void MakePhysEggsInvisible(bool makeInvisible, bool makeAllEggsInvisible);

    // The special egg's countdown, and missions (SpecialEvents.cpp)

    bool SpecialEggTimerStarted() const { return specialEggTimerStarted; }
    void StartSpecialEggTimer();
    /// Brings the special egg back if the kitchen's tutorial hid it.
    void ResumeNormalSpecialEggActions();

    const TempMissionData* CurrentTempMission() const { return _currentTempMission; }
    void OnTempMissionStart(const TempMissionData& mission, float duration, int missionLevel,
                            bool alreadyBeatThisLevel);
    void OnTempMissionComplete();
    void ShowStartMissionDialogAfterDelay(float delay);
    /// Goes to the first room unless the shown one has something to tap.
    void CheckRoomStatusForSuperTapMission();
    void OnSuperTap();

    // A new player's next goal (farm/guidance)

    /// Decides what the goal tooltip says and where its hand points.
    void ProcessToolTip();
    /// Finds the nest that "buy more chickens" points at.
    void SetNextEmptySlotTooltip();
    /// By stars and then by level; the first of equals. Null for an empty grid.
    static ItemSlotBehaviour* FindHighestLevelNestInGrid(const SlotGrid* nestSlotGrid, int highestLevel2RoomIndex);
    ItemSlotBehaviour* FindHighestLevelNest() const;

    /// A nest, and what its next star or its new egg costs.
    struct NestGoal {
        ItemSlotBehaviour* nest = nullptr;
        float price = 0;
    };
    /// With the override, a nest that can take a better egg right away comes before any that needs levels.
    NestGoal FindCheapestNestToUpgradeWithGivenRoomIndex(int roomIndexToCheck,
                                                         bool overridePreferenceToUpgradingNewChicken) const;
    static bool CanAffordFirstRoomSoftPrice();
    bool CanAffordRoomSoftPriceAfterSellingEggs(int roomIndex) const;
    static float GetRoomPriceSoft(int roomIndex);

private:
    using Nests = std::span<const Handle<ItemSlotBehaviour>>;

    void Start() override;
    void OnTopAfterDelayOnTrue() override;

    void CreateNests();
    void TakeOverRunningMission();
    /// Empty for an invalid index.
    Nests GetRoomChickenSlots(int roomIndex) const;
    Nests ShownNests() const;
    void ShowRunningStarterPack();
    Routine UpdateLoop();
    Routine UpdateChickenCount();
    void ProcessTapsPerMinute();

    void SwitchToRoom(int roomIndex);
    void ShowLockedRoom();
    /// False when the player cannot pay, or has the room already.
    bool BuyRoom(Room& room, MoneyValue price);
    void UnlockRoom(Room& room);
    void UpdateRoomManagerButton();
    void UpdateNestMultiplierButton();
    bool CannotProceedToRoomOrUpgradeToggle(std::string_view methodName) const;

    void ProcessSpecialEggDelay();
    bool MaySpecialEggAppear() const;
    Routine PlaySuperTapSounds();

    bool RetireToolTip();
    /// False when the bubble is to be left as it is.
    bool ShowGoal();
    bool NeedsSellReminder() const;
    void ShowBuyChickensGoal();
    void ShowNestGoal(std::string_view text, NestGoal goal);
    bool ShowRoomGoal();
    void PointInTasksDialog();
    void PointToolTip(std::string_view text, SceneObject* target);

    Room* _room = nullptr;
    /// The room whose prices the buy buttons show.
    const Room* _pricedRoom = nullptr;
    /// The scene times of the latest taps on chickens.
    std::deque<double> _taps;
    float lastSoftMoneyAmt = 0;

    bool specialEggTimerStarted = false;
    double lastSpecialEggTime = 0;
    bool _specialEggTempHidden = false;

    bool _missionEnabled = false;
    const TempMissionData* _currentTempMission = nullptr;
    Handle<TempMissionOverlay> _tempMissionOverlay;
    RoutineId _pendingStartMissionDialog;

    bool _neverShowTooltip = false;
    bool _showTooltip = false;
    /// Ends the sell reminder and the goal of buying chickens.
    bool _noMoreEarlyGoals = false;
    Handle<SceneObject> _nextFreeChickenSlot;
};

}  // namespace henvale
