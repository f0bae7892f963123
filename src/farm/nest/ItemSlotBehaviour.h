#pragma once

#include <optional>
#include <string_view>

#include "farm/nest/ItemSlotCalculations.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/ClassWide.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "ui/timers/Timeri.h"

namespace henvale {

class Button;
class CanvasGroup;
class ColoredSpriteBehaviour;
class Graphic;
class Image;
class ItemSpriteBehaviour;
class LoadBar;
class NestSpriteBehaviour;
class SlotUpgradeMilestoneEffects;
class StarViewBehaviour;
class Text;
class TransformBounce;
struct AbilityData;
struct AudioEventData;
struct ChickData;
struct ChickItem;
struct ItemSlot;
struct MutationData;

/// One nest. It shows and runs the hen of its slot, from egg to roast, and sells the nest's upgrades. It keeps running
/// while its room is not shown. Buying a hen replaces the whole nest.
class ItemSlotBehaviour final : public Component {
public:
    /// The record must outlive the nest.
    ItemSlot* slot = nullptr;
    int slotIndex = 0;
    int roomIndex = 0;
    /// Set right after the nest is made. Such a hen never lays, and at full stress waits for the finger to lift.
    bool isThisChickenGoBoomMissionSlot = false;

    ItemSlotCalculations isc;
    Handle<ItemSpriteBehaviour> currentSprite;

    // Set-up and the loop (ItemSlotBehaviour.cpp)

    Handle<SceneObject> slotParent;  ///< All that is seen of the nest.
    Handle<SceneObject> itemContainer;
    Handle<CanvasGroup> slotParentCanvasGroup;
    Handle<Graphic> touchArea;
    Handle<TransformBounce> bounce;
    Handle<LoadBar> hatchBar;
    Handle<LoadBar> stressBar;
    Handle<LoadBar> eggStateBar;
    float spawnPlusButtonDelay = 3;

    void SetSlot(ItemSlot* s);
    bool IsEmptySlot() const { return !Chick(); }
    /// -1, after an error line, without a hen.
    int GetChickDatabaseIndex() const;

    // Taps, laying and sleep (NestLife.cpp)

    const AudioEventData* placeEggSound = nullptr;
    int wakeUpSteps = 3;
    bool autoHatch = true;

    void OnTouchEnter(bool managerTap = false, float extraTapPower = 1);
    void OnTouchExit(bool managerTap = false);
    void OnTapped(bool disableTapSound, bool managerTap, float extraTapPower);
    void ForceEndTap();
    /// A silent tap that adds no stress.
    void SuperTap();
    void ResetLastTapTime();
    /// Seconds on the device's clock since the player last tapped the hen.
    float TimeSinceLastTap() const;

    /// Starts laying, unless she lays already.
    void StartHatch();
    void SetProcessing(bool state);
    void OnLayEgg();
    void OnEggPlaced();

    void SetSleeping(bool state);
    /// Wakes a sleeping hen without the reward.
    void ForceWakeUpChicken();
    bool IsChickenSleeping() const;

    // Stress, holds and explosions (NestStress.cpp)

    const AudioEventData* explodeOnHoldStartSound = nullptr;
    /// Lies over the stress bar's fill, and shows more the fuller it is.
    Handle<Image> stressBarAlarm;

    /// Whether her next roast is sure to be golden.
    bool NextRoastGuaranteeGolden() const { return _nextRoastGuaranteeGolden; }
    void SetNextRoastGuaranteeGolden(bool value) { _nextRoastGuaranteeGolden = value; }
    bool IsReadyToGoBoom() const { return chickenGoBoomChickenReadyToExplode; }

    // Controls and purchases (NestControls.cpp)

    Handle<SceneObject> plusButton;
    Handle<SceneObject> plusSign;  ///< The plus button shows this or, in a locked room, the padlock.
    Handle<SceneObject> padlock;
    Handle<SceneObject> upgradeControls;
    Handle<Button> upgradeButton;
    Handle<LoadBar> upgradeBar;
    Handle<Text> upgradeLevelLabel;
    Handle<Text> upgradePriceLabel;
    Handle<StarViewBehaviour> starView;
    Handle<SceneObject> nextEggImage;
    Handle<ColoredSpriteBehaviour> eggSpriteBehavior;
    Handle<SceneObject> priceLabelPanel;
    Handle<SceneObject> upgradeLevelPanel;
    Handle<SceneObject> lastLevelMark;  ///< On the button, when there is nothing left to buy.
    Handle<SceneObject> replaceChickenPanel;
    Handle<ColoredSpriteBehaviour> replaceChickenEggSpriteBehavior;
    Handle<Text> replaceChickenPriceLabel;
    Handle<Image> replaceChickenPricePanel;
    Color replaceChickenPanelColor;
    Color replaceChickenPanelCannotAffordColor;
    const AudioEventData* replaceChickenSound = nullptr;
    const AudioEventData* upgradePurchasedSound = nullptr;
    Template purchaseParticles;
    Handle<SlotUpgradeMilestoneEffects> milestoneEffects;
    Handle<NestSpriteBehaviour> nestBehaviour;
    bool reachedMaxUpgradeLevel = false;

    /// With `checkForLockedRoom`, a nest in a locked room is left as it is.
    void UpdateUI(bool checkForLockedRoom);
    void SetUpgradeControlsVisible(bool state);
    void MakeSlotInteractable(bool interactable);
    void OnPlusButtonPressed();
    void OnBuyUpgradePressed();
    void OnReplaceChickenPressed();

    int GetNestLevel() const;
    int GetNestStarLevel() const;
    float NextNestLevelPrice() const;
    /// Out of anyone's reach once the nest is at its last level.
    float NextStarLevelPrice() const;
    bool HasNestReachedMaxLevel() const;

    /// For the tutorials, which find their targets by tag.
    void SetPlusButtonTag(std::string_view tag);
    void SetChickenTag(std::string_view tag);

    // Abilities and mutations (NestAbilities.cpp)

    Handle<Image> hatchBarFill;
    Handle<Image> stressBarFill;
    Template floatingText;
    bool isMutated = false;

    void StartAbilityBoost(const AbilityData* ability);
    void Mutate(int mutationId);
    /// Brings the hen's multipliers and her look into line with her saved mutations.
    void UpdateMutations();

private:
    /// The scene seconds between two steps of a nest that holds a hen.
    static constexpr float STEP_SECONDS = 0.05f;

    /// Null while the nest is empty.
    ChickItem* Chick() const;
    bool IsThisRoomCurrentlyActive() const;
    bool IsThisRoomUnlocked() const;
    bool IsLocked() const { return !isThisChickenGoBoomMissionSlot && !IsThisRoomUnlocked(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void InitSlot();
    void InitSprite(ChickItem& chick);
    static void FixChickData(ChickItem& chick);
    void Init();
    void UpdateTimerDurations();
    Routine ProcessNest();
    bool PauseProcessing() const;
    void UpdateSpriteAmbience();
    /// Both return the seconds until the next step.
    float Step();
    float StepChicken(ChickItem& chick);

    void OnEggStateStart(ChickItem& chick);
    void ProcessEggState(ChickItem& chick);
    void OnEggStateEnd(ChickItem& chick);
    void OnChickStateStart(ChickItem& chick);
    void Bounce();
    void TapSleepingChicken(const ChickItem& chick);
    /// A tap that the nest gives itself, with no finger to lift afterwards.
    void TapByItself(bool disableTapSound);
    void ReleaseTappedPose(bool managerTap);
    void OnStartSleep(const ChickItem& chick, bool zeroWakeUpSteps);
    void OnEndSleep();
    void RefreshSleep(bool zeroWakeUpSteps);

    void DecayStress(ChickItem& chick) const;
    void ShowStress(float stress);
    void OnFullStress();
    void ProcessExplodeOnHold(ChickItem& chick);
    void PlayExplodeOnHoldSFX();
    void Explode(bool guaranteeGoldenRoast, bool quietExplosionSound);
    void AbilityGoldenRoastEffect();

    void ShowBars(bool egg, bool hatch, bool stress);
    void ShowLock(bool locked);
    void UpdateUpgradeControls();
    void ShowNextLevel(int needed);
    void ShowLastLevel();
    void ShowChickenOffer(const ChickData& best);
    void OnStarLevelReached();

    void StartHatchBarEffect();
    Routine HatchBarAbilityEffect();
    Routine StressBarAbilityEffect();
    void AnnounceMutation(const MutationData& mutation);
    void MutationCheck(float delay);

    /// The lockout that all nests share on the sound of a hen taking off.
    static inline ClassWide<Cooldown> EXPLODE_ON_HOLD_SFX_ON_COOLDOWN;

    // Made at set-up; an empty nest has no sleep timer.
    std::optional<Timeri> eggStateTimer;
    std::optional<Timeri> hatchTimer;
    std::optional<Timeri> sleepTimer;
    bool _startIsDone = false;
    bool _loopRunning = false;

    int wakeUpStepsCurrent = 0;
    bool _tapStarted = false;
    bool touchDown = false;
    double touchDownStartTime = 0;
    bool _noStress = false;
    std::optional<Vec2> _eggStartPoint;

    bool exploded = false;
    double explosionTime = 0;
    bool explodeOnHoldCounterStarted = false;
    double explodeOnHoldStartTime = 0;
    float explodeOnHoldStartStress = 0;
    bool chickenGoBoomChickenReadyToExplode = false;
    bool _turningToGoldenRoast = false;
    bool _nextRoastGuaranteeGolden = false;

    bool _showingLock = false;
    bool _upgradeControlsVisible = false;
    bool _showingBuyNewChickenButton = false;
    Cooldown _buyUpgradeOnCooldown;

    bool _hatchSpeedAbilityRunning = false;
    bool _relaxedAbilityRunning = false;
};

}  // namespace henvale
