/*
 * Turns a used ability into its effect on the farm. CreateAbilityEffect first asks CanTakeEffect,
 * then runs one function for each kind of effect. Hatching, de-stress and profit boosts last a
 * while: each switches on shared state, and a countdown switches it off and frees the button.
 * Roasting, mutation and omelettes act at once and end the cooldown themselves. IsRunning reads
 * the same shared state, so a timed effect can't be started again while it runs.
 */
#include "farm/abilities/AbilityEffects.h"

#include <fmt/format.h>
#include <functional>

#include "core/controller/Game.h"
#include "core/records/GameState.h"
#include "farm/abilities/AbilityItem.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSlotCalculations.h"
#include "farm/play/PlayView.h"
#include "farm/specials/LaboratorySpecialBehaviour.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneObject.h"
#include "progression/tasks/TaskManager.h"
#include "ui/audio/AudioController.h"
#include "ui/views/ViewManager.h"
#include "ui/widgets/GenericTimerPanel.h"

namespace henvale {

namespace {

using Area = AbilityData::EffectArea;
using Effect = AbilityData::Effect;

constexpr float HASTY_MUSIC_PITCH = 1.05f;
constexpr float LAZY_MUSIC_PITCH = 0.9f;

// Says which pairs of effect and area can be carried out. An effect accepted here needs a working
// case in CreateAbilityEffect, or the ability would be used up with no result.
bool IsImplemented(const AbilityData& ability) {
    switch (ability.effect) {
        case Effect::HATCH_SPEED: return ability.effectArea == Area::THIS_ROOM;
        case Effect::GOLDEN_ROAST:
        case Effect::DESTRESS:
        case Effect::OMELETTE: return ability.effectArea != Area::SINGLE_RANDOM_CHICKEN;
        case Effect::MUTATION:
        // Accepted for any area. The profit boost never looks at its area, as it applies to the
        // whole economy.
        case Effect::PROFIT_BOOST: return true;
        case Effect::CHICKEN_UPGRADE:
        case Effect::RANDOM: break;
    }
    return false;
}

const char* NameOf(Area area) {
    switch (area) {
        case Area::THIS_ROOM: return "THIS ROOM";
        case Area::ALL_ROOMS: return "ALL ROOMS";
        case Area::SINGLE_RANDOM_CHICKEN: break;
    }
    return "SINGLE RANDOM CHICKEN";
}

bool HasHatchedChickens(const Room& room) {
    return !TaskManager::GetAllChickenIndexesFromRoom(&room).empty();
}

/// The shown room, or all that are unlocked.
std::vector<const Room*> RoomsReachedBy(const AbilityData& ability) {
    // A single random chicken is also sought in the shown room, so only ALL_ROOMS goes further.
    if (ability.effectArea != Area::ALL_ROOMS) return {&Game::Controller().GetCurrentRoom()};
    std::vector<const Room*> rooms;
    for (const Room& room : Game::State().rooms) {
        // The pointers lead into the game state's own list of rooms and are meant for use at once,
        // not for keeping.
        if (room.unlocked) rooms.push_back(&room);
    }
    return rooms;
}

/// Counts the ability's duration down on its button, and then ends the effect and frees the button.
void StartCountdown(AbilityItem& item, const AbilityData& ability, std::string header,
                    std::function<void()> endEffect) {
    auto& timer = ViewManager::Instance()->Object().AddChild("GenericTimer").Add<GenericTimerPanel>();
    timer.destroyAfterTimerDone = true;
    timer.methodAfterTimerRunsOut = [endEffect = std::move(endEffect),
                                     endCooldown = Bind(item, &AbilityItem::EndCooldown)] {
        // The effect ends before the button is freed, so IsRunning no longer refuses the ability
        // by the time it can be used again.
        endEffect();
        endCooldown();
    };
    timer.StartTimer(std::move(header), ability.abilityDurationInSeconds, item.cooldownImage, /*hideTimerPanel=*/true,
                     /*allowPause=*/false);
}

/// Holds up one of the nests' flags, and bends the music, for the ability's duration.
void StartNestBoost(AbilityItem& item, const AbilityData& ability, std::string header, bool& running,
                    float musicPitch) {
    AudioController::Instance()->ChangeMusicPitch(musicPitch);
    // One flag serves all rooms, whatever the ability's area; the loop below is what reaches the
    // single slots.
    running = true;
    // The flag is captured by reference and written when the time is up, so it must outlive the
    // timer. Both callers pass static flags; a local variable would be gone by then.
    StartCountdown(item, ability, std::move(header), [&running] {
        running = false;
        AudioController::Instance()->ResetMusicPitch();
    });
    for (const Room* room : RoomsReachedBy(ability)) {
        // Rooms without hatched chickens are passed over, which matters for ALL_ROOMS, as only the
        // shown room has been checked by now.
        if (HasHatchedChickens(*room)) AbilityEffects::UseGenericAbilityInRoom(*room, ability);
    }
}

void HatchSpeedBoost(AbilityItem& item, const AbilityData& ability) {
    StartNestBoost(item, ability, "Fast Hatching", ItemSlotCalculations::LAY_EGG_ABILITY_BOOST_RUNNING,
                   HASTY_MUSIC_PITCH);
    item.ShowAbilityText(fmt::format("Fast Hatching x{}", ability.effectMultiplier));
}

void DeStress(AbilityItem& item, const AbilityData& ability) {
    StartNestBoost(item, ability, "Chickens relaxed", ItemSlotCalculations::NO_STRESS_ABILITY_BOOST_RUNNING,
                   LAZY_MUSIC_PITCH);
    item.ShowAbilityText("Chickens relax");
}

void ProfitBoost(AbilityItem& item, const AbilityData& ability) {
    const std::string text = fmt::format("Profit Boost x{}", ability.effectMultiplier);
    // Switched on before the countdown starts, and switched off only by the countdown's callback.
    Game::Economy().StartTemporaryAbilityProfitBoost(static_cast<float>(ability.effectMultiplier));
    StartCountdown(item, ability, text, [] {
        // Sold first, while the boost still counts.
        PlayView::Instance()->OnCollectPilePressed(/*overrideUpgradesViewCheck=*/true);
        Game::Economy().EndTemporaryAbilityProfitBoost();
    });
    item.ShowAbilityText(text);
}

void GoldenRoast(AbilityItem& item, const AbilityData& ability) {
    for (const Room* room : RoomsReachedBy(ability)) AbilityEffects::UseGenericAbilityInRoom(*room, ability);
    item.ShowAbilityText(ability.effectArea == Area::ALL_ROOMS ? "Mass roasting..." : "Roasting...");
    // There is no countdown here to free the button, so it is done directly.
    item.EndCooldown();
}

void Mutate(AbilityItem& item, const AbilityData& ability, Vec2 startPosition) {
    for (const Room* room : RoomsReachedBy(ability)) {
        // For this area the loop runs once, with the shown room, so one test tube is shot.
        // CanTakeEffect has already made sure that the room has chickens.
        if (ability.effectArea == Area::SINGLE_RANDOM_CHICKEN) {
            LaboratorySpecialBehaviour::ShootTestTubeAtRandomChickenInGivenRoom(*room, startPosition);
        } else if (HasHatchedChickens(*room)) {
            LaboratorySpecialBehaviour::ShootTestTubeAtAllChickensInRoom(*room, startPosition);
        }
    }
    item.ShowAbilityText("Mass Mutation");
    item.EndCooldown();
}

void Omelette(AbilityItem& item, const AbilityData& ability) {
    PlayView& playView = *PlayView::Instance();
    for (const Room* room : RoomsReachedBy(ability)) {
        // Rooms with no suitable egg are left alone, but the ability still counts as used even if
        // no room had one.
        if (playView.IsThereAnOmeletteTransformableEggInTheKitchen(room->roomIndex)) {
            playView.EggsToOmelettes(room->roomIndex, OmeletteLevelType::WHITE);
        }
    }
    item.ShowAbilityText("Mass Omelettes");
    item.EndCooldown();
}

/// Every reason to refuse is tested here, before anything changes.
bool CanTakeEffect(const AbilityData* ability) {
    // Comes first because the later tests read the ability through this pointer.
    if (!ability) {
        Log::Error("AbilityEffects.CreateAbilityEffect: given AbilityData effectData null");
        return false;
    }
    if (!PlayView::IsCurrentRoomUnlocked()) {
        Log::Warning("Room locked! Not doing the ability. ");
        return false;
    }
    // Only the shown room counts, even for an ability that reaches all rooms: with no chickens
    // here it is refused, though other rooms may have some.
    if (!HasHatchedChickens(Game::Controller().GetCurrentRoom())) {
        Log::Warning("AbilityEffects.CreateAbilityEffect: No chickens in the current room. Not doing ability!");
        return false;
    }
    if (!IsImplemented(*ability)) {
        if (ability->effect == Effect::HATCH_SPEED && ability->effectArea == Area::SINGLE_RANDOM_CHICKEN) {
            Log::Error("HatchSpeedBoost SINGLE_RANDOM_CHICKEN not implemented");
        } else {
            Log::Warning("No effect implemented for this ability yet!");
        }
        return false;
    }
    // Effects that act at once are never running, so nothing here stops them from being used again
    // straight away.
    return !AbilityEffects::IsRunning(ability->effect);
}

}  // namespace

bool AbilityEffects::IsRunning(Effect effect) {
    switch (effect) {
        case Effect::HATCH_SPEED: return ItemSlotCalculations::LAY_EGG_ABILITY_BOOST_RUNNING;
        case Effect::DESTRESS: return ItemSlotCalculations::NO_STRESS_ABILITY_BOOST_RUNNING;
        case Effect::PROFIT_BOOST: return GameEconomy::ABILITY_PROFIT_BOOST_ENABLED;
        // True when any of the timed effects is running. CanTakeEffect never asks this, since it
        // turns RANDOM down before it gets here.
        case Effect::RANDOM:
            return IsRunning(Effect::HATCH_SPEED) || IsRunning(Effect::DESTRESS) || IsRunning(Effect::PROFIT_BOOST);
        default: return false;
    }
}

// False means that nothing was changed and the ability wasn't used, so the caller can leave it
// available. True means that the effect has begun, not that it is over.
bool AbilityEffects::CreateAbilityEffect(AbilityItem& item, const AbilityData* effectData, Vec2 abilityStartPosition) {
    if (!CanTakeEffect(effectData)) return false;
    const AbilityData& ability = *effectData;
    switch (ability.effect) {
        case Effect::HATCH_SPEED: HatchSpeedBoost(item, ability); break;
        case Effect::GOLDEN_ROAST: GoldenRoast(item, ability); break;
        case Effect::MUTATION: Mutate(item, ability, abilityStartPosition); break;
        case Effect::DESTRESS: DeStress(item, ability); break;
        case Effect::PROFIT_BOOST: ProfitBoost(item, ability); break;
        case Effect::OMELETTE: Omelette(item, ability); break;
        // CanTakeEffect has already refused both.
        case Effect::CHICKEN_UPGRADE:
        case Effect::RANDOM: break;
    }
    Log::Info("AbilityEffects.CreateAbilityEffect: Creating effect for ability: {}. area of effect:  {}.",
              ability.title, NameOf(ability.effectArea));
    // Reached only when an effect was carried out, so a refused ability does not start the
    // milestone cooldown.
    Game::Controller().StartProgressionMilestoneCooldown();
    return true;
}

void AbilityEffects::UseGenericAbilityInRoom(const Room& room, const AbilityData& abilityData) {
    for (const ItemSlot& slot : room.itemSlots) {
        // A slot needs both an item and a behaviour; empty slots are skipped, which is why
        // GoldenRoast can call this without checking the room for chickens.
        if (slot.item() && slot.itemSlotBehaviour) slot.itemSlotBehaviour->StartAbilityBoost(&abilityData);
    }
}

}  // namespace henvale
