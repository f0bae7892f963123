#pragma once

#include "platform/scene/ClassWide.h"
#include "platform/scene/Routine.h"

namespace henvale {

class ItemSlotBehaviour;
struct ItemSlot;

/// Turns the farm's boosts, a nest's level, its hen's mutations and the running abilities into that nest's rates.
/// Stress runs from 0 (calm) to 1 (she explodes); times are scene seconds.
class ItemSlotCalculations {
public:
    static constexpr float DAILY_QUEST_LAY_EGG_MULTIPLIER = 1.5f;
    /// Stress lost per second while the player keeps tapping.
    static constexpr float NORMAL_STRESS_DECREASE_FACTOR = 0.03f;
    static constexpr float NO_TAP_STRESS_DECREASE_FACTOR = 0.6f;
    static constexpr float TAP_STRESS_INCREASE_FACTOR = 0.0115f;

    /// Set and cleared by the abilities.
    static inline ClassWide<bool> LAY_EGG_ABILITY_BOOST_RUNNING;
    static inline ClassWide<bool> NO_STRESS_ABILITY_BOOST_RUNNING;

    float LayEggMutationMultiplier() const { return layEggMutationMultiplier; }
    float TapSpeedMutationMultiplier() const { return tapSpeedMutationMultiplier; }
    float SleepyMutationMultiplier() const { return sleepyMutationMultiplier; }
    float RelaxedMutationMultiplier() const { return relaxedMutationMultiplier; }

    /// The seconds that one tap takes off the lay timer.
    float CalculateTapAmount(float extraTapPower) const;
    float CalculateStressAmount(float baseAmount, const ItemSlot& slot) const;
    /// Stress lost per second once the player has stopped tapping.
    static float CalculateNoTapStressDecreaseAmount();
    /// How long the hen stays awake after a tap.
    float CalculateSleepTimer(const ItemSlot& slot) const;
    /// The time between two eggs.
    float CalculateLayEggSpeed(const ItemSlot& slot) const;

    /// Sets the mutation multipliers, and returns how often the hen has been mutated.
    int CalculateMutationMultipliers(const ItemSlot& slot);
    void ResetMutationMultipliers();

    /// Ends every running ability boost.
    static void ResetAbilityBoosts();
    /// Both run on the nest that owns this, for as long as their class-wide flag is set.
    Routine TemporaryLayEggAbilityBoost(float multiplier, ItemSlotBehaviour* itemSlot);
    Routine TemporaryDestressedAbility();

private:
    float layEggMutationMultiplier = 1;
    float tapSpeedMutationMultiplier = 1;
    float sleepyMutationMultiplier = 1;
    float relaxedMutationMultiplier = 1;
    float layEggAbilityMultiplier = 1;
    bool _layEggBoostRunning = false;
    bool _destressedAbilityRunning = false;
};

}  // namespace henvale
