/*
 * Keeps a nest's mutation and ability multipliers and works out its rates from them on request.
 * Nothing is pushed to the timers, so a duration taken earlier goes stale when a multiplier
 * changes. An ability works through a class-wide flag: a routine on the nest holds the effect
 * while the flag is set and takes it back afterwards.
 */
#include "farm/nest/ItemSlotCalculations.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "core/data/ChickData.h"
#include "core/data/MutationData.h"
#include "core/records/ItemSlot.h"
#include "core/records/Saturate.h"
#include "farm/mutations/MutationManager.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "platform/device/Log.h"
#include "platform/math/Math.h"
#include "progression/daily/DailyQuestManager.h"

namespace henvale {
namespace {

constexpr float LEAST_STRESS_PER_TAP = 0.004f;
/// The stress boost of a farm without upgrades is this much above 1.
constexpr float STRESS_BOOST_OFFSET = 0.1f;
constexpr float LEAST_DECAY_DIVISOR = 0.005f;
constexpr double ABILITY_CHECK_SECONDS = 0.2;

}  // namespace

float ItemSlotCalculations::CalculateTapAmount(float extraTapPower) const {
    return Game::Controller().CalculatedTapBoost() * tapSpeedMutationMultiplier * extraTapPower;
}

float ItemSlotCalculations::CalculateStressAmount(float baseAmount, const ItemSlot& slot) const {
    // Returning here also avoids the lower clamp, which would turn 0 into 0.004.
    if (_destressedAbilityRunning) return 0;
    const float boost = Game::Controller().CalculatedStressBoost() / relaxedMutationMultiplier;
    // With a boost of 1.1, a relaxed multiplier of 4, a nest factor of 1 and a base of 0.0115 the
    // product is about 0.0032, so the tap still adds 0.004.
    return std::clamp(boost * slot.GetNestStressFactor() * baseAmount, LEAST_STRESS_PER_TAP, 1.0f);
}

float ItemSlotCalculations::CalculateNoTapStressDecreaseAmount() {
    const float divisor = Game::Controller().CalculatedStressBoost() - STRESS_BOOST_OFFSET;
    // A stress boost of 1.1 gives 0.6 per second. The floor keeps the divisor above zero, and so
    // the rate at no more than 120.
    return NO_TAP_STRESS_DECREASE_FACTOR / std::max(divisor, LEAST_DECAY_DIVISOR);
}

float ItemSlotCalculations::CalculateSleepTimer(const ItemSlot& slot) const {
    const ChickItem* chick = slot.item();
    if (!chick || !chick->type) {
        static LogOnce sleepTimerError;
        sleepTimerError.Error(
            "ItemSlotCalculations.CalculateSleepTimer:  slot == null || slot.item == null || slot.item.type == null ");
        return 0;
    }
    return chick->type->sleepDelayMinutes * SECONDS_PER_MINUTE * Game::Controller().CalculatedEnergyBoost() /
           sleepyMutationMultiplier;
}

float ItemSlotCalculations::CalculateLayEggSpeed(const ItemSlot& slot) const {
    const float dailyReward = DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE ? DAILY_QUEST_LAY_EGG_MULTIPLIER : 1;
    // The multipliers divide the time: 12 seconds with 1.5, 2 and 1 become 4.
    return slot.GetLayEggSpeed() / (layEggMutationMultiplier * layEggAbilityMultiplier * dailyReward);
}

// Sums the factors by type before adopting them, so two hatch speed mutations of 1.5 give 3. A
// multiplier whose sum is 1 or less keeps its old value, so ResetMutationMultipliers has to run
// first to drop the effect of earlier mutations.
int ItemSlotCalculations::CalculateMutationMultipliers(const ItemSlot& slot) {
    const ChickItem* chick = slot.item();
    if (!chick) return 0;

    using enum MutationData::MutationType;
    std::array<float, EnumCount<MutationData::MutationType>()> sums{};
    int count = 0;
    MutationManager* manager = MutationManager::Instance();
    for (const Mutation& mutation : chick->mutations) {
        const MutationData* data = manager ? manager->FetchMutationData(mutation.mutationId) : nullptr;
        if (!data) {
            Log::Warning("WARNING ItemSlotCalculations.UpdateMutations: mutationData was null.");
            continue;
        }
        count = SaturatingAdd(count, mutation.mutationCount);
        sums[static_cast<std::size_t>(data->mutationType)] += data->effectFactor;
    }

    const auto adopt = [&sums](float& multiplier, MutationData::MutationType type) {
        if (const float sum = sums[static_cast<std::size_t>(type)]; sum > 1) multiplier = sum;
    };
    adopt(layEggMutationMultiplier, HATCH_SPEED);
    adopt(sleepyMutationMultiplier, SLEEPY);
    adopt(tapSpeedMutationMultiplier, TAP_EFFECTIVENESS);
    adopt(relaxedMutationMultiplier, RELAXED);
    return count;
}

void ItemSlotCalculations::ResetMutationMultipliers() {
    layEggMutationMultiplier = tapSpeedMutationMultiplier = 1;
    sleepyMutationMultiplier = relaxedMutationMultiplier = 1;
}

void ItemSlotCalculations::ResetAbilityBoosts() {
    // Only the flags fall here; the routines notice at their next check, up to about 0.2 seconds
    // later.
    LAY_EGG_ABILITY_BOOST_RUNNING = false;
    NO_STRESS_ABILITY_BOOST_RUNNING = false;
    GameEconomy::ABILITY_PROFIT_BOOST_ENABLED = false;
}

Routine ItemSlotCalculations::TemporaryLayEggAbilityBoost(float multiplier, ItemSlotBehaviour* itemSlot) {
    // The flag must be set before this starts, or the loop ends at once. A second start is
    // refused, and its multiplier is dropped.
    if (_layEggBoostRunning) {
        Log::Warning("TemporaryLayEggAbilityBoost already running.");
        co_return;
    }
    _layEggBoostRunning = true;
    layEggAbilityMultiplier = multiplier;
    while (LAY_EGG_ABILITY_BOOST_RUNNING) co_await Seconds(ABILITY_CHECK_SECONDS);
    layEggAbilityMultiplier = 1;
    _layEggBoostRunning = false;
    // The multiplier is back at 1 before the nest refreshes itself.
    itemSlot->UpdateUI(false);
}

Routine ItemSlotCalculations::TemporaryDestressedAbility() {
    if (_destressedAbilityRunning) {
        Log::Warning("TemporaryDestressedAbility already running.");
        co_return;
    }
    _destressedAbilityRunning = true;
    while (NO_STRESS_ABILITY_BOOST_RUNNING) co_await Seconds(ABILITY_CHECK_SECONDS);
    _destressedAbilityRunning = false;
}

}  // namespace henvale
