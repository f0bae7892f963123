// What abilities and mutations do to a nest's hen.
#include <algorithm>
#include <cmath>

#include "core/data/AbilityData.h"
#include "core/data/MutationData.h"
#include "core/records/ItemSlot.h"
#include "farm/mutations/MutationManager.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/Image.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "progression/daily/DailyQuestManager.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {
namespace {

constexpr Color HATCH_BAR_GREY{0.6f, 0.6f, 0.6f};
constexpr Color STRESS_BAR_GREY{0.7f, 0.7f, 0.7f};
constexpr double STRESS_BAR_EFFECT_STEP_SECONDS = 0.1;

/// The share of her brightness that each mutation takes.
constexpr float DARKENING_PER_MUTATION = 0.1f;
/// Three mutations' worth. Any darker, and a hen no longer shows what colour she is.
constexpr float DARKEST_MUTANT = 0.7f;
/// What a roast mutation leaves behind when it fails to stress the hen.
constexpr int HARMLESS_MUTATION_ID = 0;
/// So far past full that the next step's decay cannot save her.
constexpr float FATAL_STRESS = 1.5f;

/// From 0 to 1 in a second, and back in the next.
float PingPong() {
    // At 2.25 seconds the remainder is 0.25, its distance from 1 is 0.75, and the result is 0.25;
    // at 3 seconds it peaks at 1.
    return 1 - static_cast<float>(std::abs(std::fmod(Time::Now(), 2) - 1));
}

}  // namespace

void ItemSlotBehaviour::StartAbilityBoost(const AbilityData* ability) {
    if (!ability) {
        Log::Error("ERROR. ItewSlotBehaviour.StartAbility: ability null");
        return;
    }
    switch (ability->effect) {
        case AbilityData::Effect::HATCH_SPEED:
            // The boost starts ahead of the bar effect, whose loop ends at its first check if
            // neither of its flags is set.
            StartRoutine(isc.TemporaryLayEggAbilityBoost(static_cast<float>(ability->effectMultiplier), this));
            UpdateTimerDurations();
            StartHatchBarEffect();
            break;
        case AbilityData::Effect::GOLDEN_ROAST: AbilityGoldenRoastEffect(); break;
        case AbilityData::Effect::DESTRESS:
            StartRoutine(isc.TemporaryDestressedAbility());
            StartRoutine(StressBarAbilityEffect());
            break;
        default: break;
    }
}

void ItemSlotBehaviour::StartHatchBarEffect() {
    // UpdateUI asks for this on each refresh while the daily reward lasts. A second routine would
    // take a half-greyed bar for the original colour and leave it tinted at the end.
    if (!_hatchSpeedAbilityRunning) StartRoutine(HatchBarAbilityEffect());
}

Routine ItemSlotBehaviour::HatchBarAbilityEffect() {
    const ScopedFlag running(_hatchSpeedAbilityRunning);
    const Color original = hatchBarFill->color;
    // Both flags are static, so one loop serves either boost and goes on pulsing if one ends while
    // the other still runs.
    while (ItemSlotCalculations::LAY_EGG_ABILITY_BOOST_RUNNING || DailyQuestManager::HATCH_SPEED_REWARD_ACTIVE) {
        hatchBarFill->color = Lerp(original, HATCH_BAR_GREY, PingPong());
        co_await NextFrame();
    }
    hatchBarFill->color = original;
    // Nothing else tells the nests of other rooms that the daily reward has run out.
    UpdateTimerDurations();
}

Routine ItemSlotBehaviour::StressBarAbilityEffect() {
    // A second run would save a colour already on its way to grey and restore that one at the end,
    // so it gives up before touching the bar.
    if (_relaxedAbilityRunning) {
        Log::Warning("_relaxedAbilityRunning is true already");
        co_return;
    }
    const ScopedFlag running(_relaxedAbilityRunning);
    if (currentSprite) currentSprite->PlayRelaxedParticles(true);
    const Color original = stressBarFill->color;
    while (ItemSlotCalculations::NO_STRESS_ABILITY_BOOST_RUNNING) {
        stressBarFill->color = Lerp(original, STRESS_BAR_GREY, PingPong());
        // With steps of a tenth of a second, each one moves the blend by about 0.1, ten steps up
        // and ten down.
        co_await Seconds(STRESS_BAR_EFFECT_STEP_SECONDS);
    }
    // Looked up again, not kept from before the loop, because the nest's sprite can change while
    // the routine waits.
    if (currentSprite) currentSprite->PlayRelaxedParticles(false);
    stressBarFill->color = original;
    UpdateUI(false);
}

void ItemSlotBehaviour::UpdateMutations() {
    if (!slot) Log::Error("ItemSlotBehaviour.UpdateMutations: slot == null");
    const ChickItem* chick = Chick();
    // The old value is kept so that a hen who has just lost her last mutation gets one more pass,
    // which restores her brightness and clears her marks. One who was not mutated before or after
    // is left alone.
    const bool wasMutated = std::exchange(isMutated, chick && !chick->mutations.empty());

    int count = 0;
    if (isMutated) {
        count = isc.CalculateMutationMultipliers(*slot);
    } else {
        isc.ResetMutationMultipliers();
    }

    if (!chick || !currentSprite || !(isMutated || wasMutated)) return;
    // Silent, and with no matching release: ReleaseTappedPose passes over a mutated hen, so she
    // stays in the pose begun here.
    if (isMutated) currentSprite->OnTapStart(true, false);
    // No mutations give her full brightness and two give 0.8. Five would give 0.5, which is raised
    // to 0.7.
    currentSprite->SetHSVColorValueWithMultiplier(
        std::max(DARKEST_MUTANT, 1 - DARKENING_PER_MUTATION * static_cast<float>(count)));
    currentSprite->ShowMutations(chick->mutations);
}

void ItemSlotBehaviour::MutationCheck(float delay) {
    After(delay, [this] { UpdateMutations(); });
}

// Wakes and taps the hen, adds the mutation's stress, records the mutation and then refreshes what
// depends on it. An unknown id still brings its stress but leaves no mutation behind.
void ItemSlotBehaviour::Mutate(int mutationId) {
    if (!slot) {
        Log::Error("ItemSlotBehaviour.Mutate: slot == null");
        return;
    }
    ChickItem* chick = Chick();
    if (!chick) {
        Log::Warning(
            "ItemSlotBehaviour.Mutate: slot.item == null. This could be normal if the chicken just died before the "
            "mutation hit.");
        return;
    }
    MutationManager* mutations = MutationManager::Instance();
    if (!mutations) {
        Log::Error("ItemSlotBehaviour.Mutate: MutationManager.Instance == null");
        return;
    }

    // Must come before the tap, which on a sleeping hen would count only as a step towards waking.
    ForceWakeUpChicken();
    TapByItself(false);

    float stress = mutations->GetMutationStress(mutationId);
    // The boost cancels the mutation's stress altogether, which also turns a roast into the
    // harmless mutation below.
    if (ItemSlotCalculations::NO_STRESS_ABILITY_BOOST_RUNNING) stress = 0;
    // Exactly 1 means certain death, so it replaces her stress instead of adding to it: a hen at
    // 0.4 goes to 1.5. A stress of 0.3 would take her to 0.7, and a negative one is clamped to 0
    // and calms nobody.
    if (stress == 1) {
        chick->state.stressProgress = FATAL_STRESS;
    } else {
        chick->state.stressProgress += Clamp01(stress);
    }

    const MutationData* mutation = mutations->FetchMutationData(mutationId);
    if (mutation && mutation->mutationType == MutationData::MutationType::ROAST && stress <= 0) {
        mutation = mutations->FetchMutationData(HARMLESS_MUTATION_ID);
    }
    if (mutation) {
        // Only a mutation that fills her stress by itself can earn a golden roast; one that merely
        // tops up an already stressed hen does not draw for it.
        if (stress >= 1 && Random::Value() <= mutation->goldenRoastChance) SetNextRoastGuaranteeGolden(true);
        chick->AddMutation(mutation->databaseId);
        AnnounceMutation(*mutation);
    }
    // Reads the hen's list, so it has to follow AddMutation; the durations are worked out after
    // the multipliers are up to date.
    UpdateMutations();
    UpdateTimerDurations();
}

void ItemSlotBehaviour::AnnounceMutation(const MutationData& mutation) {
    // The nests of other rooms stand in the same places, unseen.
    if (!slotParent->IsActive()) return;
    auto* textAnim = Instantiate(floatingText, &Object()).Get<AnimateTextSmallToLarge>();
    if (!textAnim) {
        Log::Error("ItemSlotBehaviour.Mutate: textAnim null");
        return;
    }
    std::string text = mutation.title;
    if (mutation.addEffectFactorToTitleText) text += " x" + StringFormatUtility::Number(mutation.effectFactor);
    textAnim->StartTextEffect(text);
}

}  // namespace henvale
