#pragma once

#include <vector>

#include "core/data/ChickData.h"
#include "core/economy/OmeletteLevelType.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/ClassWide.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace henvale {

class ColoredSpriteBehaviour;
class Image;
class RigidBody;
struct AudioEventData;

/// One item of the pile: an egg, an omelette or a roast. Eggs come from a pool and go back to it; roasts are destroyed.
///
/// Hundreds of them stay cheap because an item that has come to rest is neither simulated nor updated, and a crowded
/// room shows only its newest eggs.
class PhysEggBehaviour final : public Component {
public:
    using OmeletteLevelType = henvale::OmeletteLevelType;

    static constexpr const char* EGG_TAG = "PhysicalEgg";
    static constexpr const char* GOLDEN_EGG_TAG = "GoldenEgg";
    static constexpr const char* ROAST_TAG = "PhysRoast";
    static constexpr const char* POOL_TAG = "PhysEggPool";
    /// A collider is floor when its parent has this name.
    static constexpr const char* FLOOR_NAME = "FloorCollider";

    static constexpr int MAX_EGGS_UNTIL_MAKING_PERMANENTLY_INVISIBLE = 100;
    static constexpr int MAX_SELL_EFFECTS_PER_BATCH = 35;
    static constexpr int MAX_OMELETTE_EFFECTS_PER_BATCH = 25;

    /// The eggs that are out of the pool. Roasts are never counted.
    static inline ClassWide<int> eggAmount;
    /// Those of them that are not hidden for good.
    static inline ClassWide<std::vector<int>> visibleEggCountPerRoom;
    /// Whoever sells or cooks a batch resets these afterwards.
    static inline ClassWide<int> sellEffectsShown;
    static inline ClassWide<int> omeletteEffectsShown;
    static inline ClassWide<int> lastGoldenEggRoomIndex;
    /// Until this is set, an egg's first enabling and disabling are the pool's warm-up and are only counted.
    static inline ClassWide<bool> initialPoolSpawnComplete;
    static inline ClassWide<int> firstEnabledCount;
    static inline ClassWide<int> firstDisabledCount;

    Handle<Image> image;
    Handle<RigidBody> body;
    Handle<ColoredSpriteBehaviour> coloredSpriteBehaviour;
    Sprite eggSprite;
    Sprite goldenEggSprite;
    Sprite omeletteSprite;
    /// Drawn for the golden tint.
    Sprite goldenOmeletteSprite;
    Sprite goldenRoast;
    const Template* collectEffectPrefab = nullptr;
    Handle<SceneObject> omeletteParticleObject;
    Handle<SceneObject> shimmeringParticlesMetal;
    Handle<SceneObject> shimmeringParticlesGem;
    Handle<SceneObject> shimmeringParticlesSuperior;
    const AudioEventData* bounceSound = nullptr;
    const AudioEventData* goldenEggSound = nullptr;

    /// The value skips the profit multipliers and the ad boost.
    bool bypassProfitDouble = false;
    /// The bounds of how long an item moves on after its second floor contact; the upper one is excluded.
    int minFramesAliveAfterHittingFloor = 0;
    int maxFramesAliveAfterHittingFloor = 6;
    bool stopPhysicsSimulationAfterFloorHit = true;
    /// With fewer eggs than this they all keep rolling, and every second one collides with its like.
    int maxEggsUntilStoppingPhysics = 50;

    int roomIndex = 0;
    bool isRoast = false;
    bool chickHuntRoast = false;
    bool chickenGoBoomRoast = false;
    /// It is being removed without a sale.
    bool temporarilyNoValue = false;
    OmeletteLevelType omeletteLevel = OmeletteLevelType::WHITE;

    // Life and motion (PhysEggBehaviour.cpp)

    static void ResetEggCounts(int numberOfRooms);
    /// Places a newly laid egg.
    void SetRoom(int newRoomIndex);
    /// Places a new roast, which is neither counted nor pooled.
    void SetRoastRoom(int newRoomIndex);
    void MakeNonColliding();
    bool IsAtRest() const { return _stopUpdating; }
    bool IsPermanentlyInvisible() const { return isPermanentlyInvisible; }

    // Value and sale (EggValue.cpp)

    static MoneyValue GetBaseEggValue(int chickenIndex);
    int ChickIndex() const { return chickIndex; }
    /// Takes that type of chicken's egg value, colour and shimmer.
    void SetChickIndex(int index);
    const MoneyValue& EggValue() const { return eggValue; }
    /// What it sells for, unrounded.
    float GetValue() const;
    /// Sells it and takes it off the field. Returns what was credited: nothing the second time.
    float OnCollect();

    // Gold, omelettes and shimmer (EggLooks.cpp)

    bool IsGoldenEgg() const { return isGoldenEgg; }
    bool IsGoldenRoast() const { return isGoldenRoast; }
    void TurnToGoldenEgg();
    void CheckForGoldenRoast(bool guaranteedGoldenRoast);
    void TurnToGoldenRoast();

    bool IsAnOmelette() const { return isAnOmelette; }
    bool CanCurrentlyTurnIntoAnOmelette() const;
    /// Does nothing unless it can.
    void EggToOmeletteTransformation(OmeletteLevelType omeletteType);

    /// An item that is hidden for good or has no value is never shown again.
    void MakeInvisible(bool makeInvisible, bool checkShimmering);
    ChickData::ShimmeringType ShimmeringType() const { return shimmeringType; }
    void SetShimmeringType(ChickData::ShimmeringType type);

private:
    static constexpr int OMELETTE_SORTING_ORDER = 0;
    static constexpr int EGG_SORTING_ORDER = 1;
    static constexpr int GOLDEN_SORTING_ORDER = 5;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(SceneObject& other) override;

    bool IsItsRoomOnShow() const;
    void ResetAsNewEgg();
    void DrawFrameBudget();
    Routine ChooseLayer();
    void Move();
    void ComeToRest();
    void PlayBounceSound();
    static void ThinOutRoom(int crowdedRoomIndex);

    float BaseValue() const;
    Routine RemoveFromField();

    Routine ChangeToOmelette(OmeletteLevelType omeletteType);
    void TakeOmeletteColour();
    void Tint(const HSVColor& color);
    void ChangeSprite(Sprite spriteToChangeTo);
    /// Shows the sprite unless something keeps it hidden.
    void RefreshSprite();
    void CheckShimmering();
    /// Turns off all three but the one given.
    void DisableShimmeringParticles(const SceneObject* except = nullptr);

    static inline ClassWide<bool> bgSwitch;
    static inline ClassWide<double> _lastBounceSoundTime;

    int chickIndex = 0;
    MoneyValue eggValue;
    ChickData::ShimmeringType shimmeringType = ChickData::ShimmeringType::NONE;
    bool isGoldenEgg = false;
    bool isGoldenRoast = false;
    bool isAnOmelette = false;
    bool _changingToOmelette = false;
    bool _canTurnIntoOmeletteNow = false;
    bool _invisible = false;
    bool isPermanentlyInvisible = false;
    /// Whether its room counts it among the visible eggs.
    bool _countedInRoom = false;

    int _floorHits = 0;
    int _frameCountAfterHittingFloor = 0;
    int _framesAliveAfterHittingTheFloor = 0;
    bool _stopUpdating = false;
    bool _destroyingEgg = false;
    bool _firstEnabled = false;
    bool _firstDisabled = false;
};

}  // namespace henvale
