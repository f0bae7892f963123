/*
 * Works out what an egg or roast is worth, and takes it off the field when it is collected.
 * SetChickIndex stores the hen's base value; GetValue starts from that or from a roast's value and
 * applies the golden, omelette and profit factors in turn. OnCollect lets the controller book the
 * sale before RemoveFromField marks and hides the item.
 */
#include "farm/eggs/PhysEggBehaviour.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "platform/device/Log.h"
#include "platform/scene/ObjectPool.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr float SECONDS_UNTIL_REMOVAL = 0.5f;

float AtLeastOne(float missionRoastValue, const char* kind) {
    // Zero, negative and NaN values all fail this test and become 1.
    if (missionRoastValue > 0) return missionRoastValue;
    static LogOnce invalidRoast;
    invalidRoast.Error("PhysEggBehaviour.GetValue: invalid {} value: {}. Setting to 1.", kind, missionRoastValue);
    return 1;
}

}  // namespace

MoneyValue PhysEggBehaviour::GetBaseEggValue(int chickenIndex) {
    const ChickData* chicken = Game::Controller().GetChickData(chickenIndex);
    if (!chicken) {
        Log::Error("GetEggValue: chickData is null (invalid chickenIndex: {}", chickenIndex);
        return {};
    }
    if (chicken->eggValue.amount <= 0) {
        Log::Error("GetEggValue: chickData.eggValue.amount is invalid: {}", chicken->eggValue.amount);
        return {};
    }
    return chicken->eggValue;
}

void PhysEggBehaviour::SetChickIndex(int index) {
    chickIndex = index;
    eggValue = GetBaseEggValue(chickIndex);
    // For an unknown hen the shimmer and tint stay as they were, while eggValue has already been
    // replaced by an empty value.
    if (const ChickData* chicken = Game::Controller().GetChickData(chickIndex)) {
        SetShimmeringType(chicken->shimmeringType);
        Tint(chicken->hsvColor);
    }
}

float PhysEggBehaviour::BaseValue() const {
    // The mission flags come before isRoast, so a mission's roast takes the mission's value even
    // when both are set.
    if (chickHuntRoast) return AtLeastOne(GameEconomy::GetChickHuntRoastValue(chickIndex), "chicken hunt roast");
    if (chickenGoBoomRoast)
        return AtLeastOne(GameEconomy::GetChickensGoBoomRoastValue(chickIndex), "ChickenGoBoomRoast");
    return isRoast ? GameEconomy::GetRoastValue(chickIndex, roomIndex) : eggValue.amount;
}

float PhysEggBehaviour::GetValue() const {
    if (temporarilyNoValue) return 0;

    float value = BaseValue();
    if (isGoldenEgg) {
        value *= GameEconomy::goldenValueFactor;
    } else if (isGoldenRoast) {
        value *= GameEconomy::goldenRoastValueFactor;
    }
    if (isAnOmelette) value *= GameEconomy::GetOmeletteProfitFactor(omeletteLevel);

    // Golden eggs skip the boosts, golden roasts do not. A value of 10 with an ad factor of 2 and
    // a multiplier of 3 gives 60.
    if (!bypassProfitDouble && !isGoldenEgg) {
        const GameController& game = Game::Controller();
        const float multiplier = game.economy.CurrentProfitBoostsTotal(true) *
                                 GameEconomy::GetRoomProfitMultiplier(roomIndex) *
                                 game.GetCurrentChickenProfitUpgradeMultiplier(chickIndex);
        // Compared before the boosts, so a high multiplier cannot hide a base that is too low.
        if (value < eggValue.amount) {
            // No roast, of the farm or of a mission, is worth less than its hen's egg.
            Log::Error("ERROR! PhysEggBehaviour.GetValue: tempValue < EggValue.amount. This should not happen.");
            value = eggValue.amount;
        }
        if (game.IsAdBoostEnabled()) value *= GameEconomy::adProfitBoostMultiplier;
        // A combined multiplier below 1 counts as 1: with 0.8 the value stays as it is.
        value *= std::max(multiplier, 1.0f);
    }

    // Written this way round so that NaN fails it too and ends as 0.
    if (value >= 0) return value;
    static LogOnce invalidValue;
    invalidValue.Error("PhysEggBehaviour.GetValue: invalid tempValue: {}.", value);
    return 0;
}

float PhysEggBehaviour::OnCollect() {
    if (Object().IsBeingDestroyed()) {
        Log::Error("PhysEggBehavior.OnCollect: gameObject already destroyed.");
        return 0;
    }
    // The item stays around for half a second after its sale, and this keeps it from being sold
    // twice in that time.
    if (_destroyingEgg) {
        Log::Error("PhysEggBehavior.OnCollect __destroyingEgg is already true. Should NEVER happen!");
        return 0;
    }
    if (sellEffectsShown < MAX_SELL_EFFECTS_PER_BATCH && !temporarilyNoValue && collectEffectPrefab) {
        EffectController::Instance()->SpawnParticles(*collectEffectPrefab, Object().WorldPosition());
        ++*sellEffectsShown;
    }
    const float credited = Game::Controller().OnSoldItem(*this);
    StartRoutine(RemoveFromField());
    return credited;
}

Routine PhysEggBehaviour::RemoveFromField() {
    _destroyingEgg = _stopUpdating = true;
    SetUpdating(false);
    // Needs _destroyingEgg set above; it then hides the image and stops the shimmer at once, ahead
    // of the wait.
    RefreshSprite();
    co_await Seconds(SECONDS_UNTIL_REMOVAL);
    // Eggs return to the pool and are cleaned by ResetAsNewEgg when enabled again. OnEnable skips
    // that for roasts, so they are destroyed instead.
    if (isRoast) {
        Object().Destroy();
    } else {
        ObjectPool::Despawn(Object());
    }
}

}  // namespace henvale
