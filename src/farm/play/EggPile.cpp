/*
 * Keeps the pile of eggs and roasts that lie in the rooms: adds to it, prices it, sells it and
 * changes or hides what is in it. Everything works on the shared list `PlayView::physEggs`, whose
 * entries may be null and are tested before use. Items enter through `SpawnPhysEgg` and
 * `SpawnRoast`, and leave through `OnCollectPilePressed`, which pays for them, or
 * `QuietlyRemoveCurrentEggPile`, which does not.
 */
#include "farm/play/PlayView.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "core/records/Saturate.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/specials/RoomSpecialManager.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/ObjectPool.h"
#include "progression/missions/TempMissionOverlay.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/tasks/TaskManager.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"

namespace henvale {

namespace {

constexpr int MAX_TORQUE = 3;

constexpr int MOST_OMELETTE_SOUNDS = 20;
constexpr float OMELETTE_SOUND_INTERVAL = 0.01f;
constexpr float OMELETTE_SOUND_INTERVAL_SPREAD = 0.005f;
constexpr float OMELETTE_SOUND_VOLUME = 0.6f;
constexpr float OMELETTE_SOUND_PITCH_SPREAD = 0.1f;

/// Each item is rounded by itself, as it is when it is sold.
template <class Filter>
MoneyValue ValueOfPile(Filter counts) {
    MoneyValue total;
    for (PhysEggBehaviour* item : *PlayView::physEggs) {
        if (item && counts(*item)) total.amount += GameController::CalculateItemValue(item).amount;
    }
    return total;
}

MoneyValue Rounded(MoneyValue value) {
    value.RoundCurrentAmount();
    return value;
}

// Stops at the first item that passes; an empty pile gives false.
template <class Test>
bool AnyInPile(Test test) {
    return std::ranges::any_of(*PlayView::physEggs, [&](const PhysEggBehaviour* item) { return item && test(*item); });
}

void ReportProgress(TaskData::TaskType type, int amount) {
    TaskManager::Instance()->AddToLatestTaskProgress(type, amount);
}

}  // namespace

PhysEggBehaviour& PlayView::SpawnPhysEgg(Vec2 worldPoint, int eggRoomIndex, int chickIndex, bool golden) {
    PhysEggBehaviour& egg = *eggPool->Spawn(worldPoint).Get<PhysEggBehaviour>();
    egg.body->AddTorque(static_cast<float>(Random::Range(-MAX_TORQUE, MAX_TORQUE)));
    egg.SetRoom(eggRoomIndex);
    physEggs->emplace_back(egg);
    egg.SetChickIndex(chickIndex);
    if (golden) egg.TurnToGoldenEgg();
    // The whole pile is sold, the new egg with it, so this waits until the egg has its room, hen
    // and golden state. An open upgrades view does not stop this sale, but an open mission does.
    if (Count(*physEggs) > MAX_PILE_SIZE) OnCollectPilePressed(true, false);
    return egg;
}

// Returns null, with nothing counted, if the hen's template is not found or does not make a
// `PhysEggBehaviour`. The pile's size is not checked here; the next egg to be laid does that.
PhysEggBehaviour* PlayView::SpawnRoast(const ChickData& chicken, SceneObject& target, int roastRoomIndex,
                                       std::string_view sortingLayer, bool guaranteedGoldenRoast) {
    const Template* recipe = Templates::Find(chicken.roastTemplate);
    auto* roast = recipe ? InstantiateAt(*recipe, target.WorldPosition()).Get<PhysEggBehaviour>() : nullptr;
    if (!roast) {
        Log::Error("PlayView.SpawnRoast: \"{}\" is no roast template.", chicken.roastTemplate);
        return nullptr;
    }
    roast->isRoast = true;
    roast->SetChickIndex(chicken.databaseIndex);
    // A mission's roasts cost the player no hen, so every profit boost counts for them.
    if (TempMissionOverlayDuckHunt::chickHuntIsRunning) {
        roast->chickHuntRoast = true;
        roast->bypassProfitDouble = false;
    } else if (TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning) {
        roast->chickenGoBoomRoast = true;
        roast->bypassProfitDouble = false;
    } else {
        // Only outside the missions can a roast turn golden, so during one the guarantee has no
        // effect.
        roast->CheckForGoldenRoast(guaranteedGoldenRoast);
    }
    roast->SetRoastRoom(roastRoomIndex);
    if (!sortingLayer.empty()) roast->Object().SetSortingLayer(sortingLayer);

    physEggs->emplace_back(roast);
    int& roasts = Game::State().statistics.lifetimeRoastsSold;
    // The statistic and the task both count a roast when it appears, not when the pile is
    // collected. The sum stops at the limit instead of wrapping round.
    roasts = SaturatingAdd(roasts, 1);
    ReportProgress(TaskData::TaskType::ROASTS, 1);
    return roast;
}

// Sells everything in the pile, roasts included. Each override lifts one check only, and an open
// wheel or reward dialog stops the sale whatever they say.
void PlayView::OnCollectPilePressed(bool overrideUpgradesViewCheck, bool overrideMissionCheck) {
    if (TempMissionOverlay::isAnyMissionOverlayOpen && !overrideMissionCheck) return;
    if (SpinWheelDialog::IsOpen() || CollectRewardDialog::IsOpen()) return;
    if (_upgradesViewVisible && !overrideUpgradesViewCheck) {
        Log::Info("OnCollectPilePressed ignored due to _upgradesViewVisible = true.");
        return;
    }
    Game::Controller().StartTabCooldown();
    // Counted before the loop empties the list.
    if (!physEggs->empty()) ReportProgress(TaskData::TaskType::EGG_SALES, Count(*physEggs));

    float total = 0;
    while (!physEggs->empty()) {
        PhysEggBehaviour* item = physEggs->back();
        // Taken off the list before it is collected, so the pile no longer holds the item while
        // `OnCollect` runs.
        physEggs->pop_back();
        if (item) total += item->OnCollect();
    }
    // An empty or worthless pile is neither logged nor heard.
    if (total > 0) {
        AnalyticsManager::LogSellEggs(total);
        PlaySound(sellSound);
    }
    // The count is shared by all items, so it starts afresh for the next sale.
    PhysEggBehaviour::sellEffectsShown = 0;
    if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) specials->CheckKitchensSpecialBlockedStatus();
}

// Clears the pile without a sale: no sound, no task progress and no log from here, and what
// `OnCollect` returns is dropped. With `onlyMissionRoasts`, ordinary eggs and roasts stay where
// they are.
void PlayView::QuietlyRemoveCurrentEggPile(bool onlyMissionRoasts) {
    // Runs from the back because of the erasing: taking out index 3 moves index 4 down to 3, and
    // that one has been dealt with already.
    for (int index = Count(*physEggs) - 1; index >= 0; --index) {
        PhysEggBehaviour* item = (*physEggs)[index];
        if (!item || (onlyMissionRoasts && !item->chickHuntRoast && !item->chickenGoBoomRoast)) continue;
        // Must be set before `OnCollect`, so that the item is already marked as worthless when it
        // is collected.
        item->temporarilyNoValue = true;
        item->MakeInvisible(true, true);
        item->OnCollect();
        physEggs->erase(physEggs->begin() + index);
    }
}

// The plain sum; the three totals below round it once more.
MoneyValue PlayView::CalculateCurrentEggPileValue() const {
    return ValueOfPile([](const PhysEggBehaviour&) { return true; });
}

MoneyValue PlayView::GetNonChangingEggPileValue(bool countRoasts) const {
    return Rounded(ValueOfPile([countRoasts](const PhysEggBehaviour& item) { return countRoasts || !item.isRoast; }));
}

MoneyValue PlayView::CalculateChickensGoBoomRoastsValue() const {
    return Rounded(ValueOfPile([](const PhysEggBehaviour& item) { return item.chickenGoBoomRoast; }));
}

MoneyValue PlayView::CalculateChickenHuntRoastsValue() const {
    return Rounded(ValueOfPile([](const PhysEggBehaviour& item) { return item.chickHuntRoast; }));
}

void PlayView::EggsToOmelettes(int omelettesRoomIndex, OmeletteLevelType omeletteLevel) {
    int asked = 0;
    for (PhysEggBehaviour* item : *physEggs) {
        if (!item || item->roomIndex != omelettesRoomIndex) continue;
        item->EggToOmeletteTransformation(omeletteLevel);
        // Counts the items asked, whether or not they could turn into an omelette. It sets the
        // number of sounds: 35 items give 20, the most allowed.
        ++asked;
    }
    if (asked > 0) {
        EffectController::Instance()->PlaySoundLoop(
            FirstClipOf(eggToOmelettesClip), std::min(asked, MOST_OMELETTE_SOUNDS), OMELETTE_SOUND_INTERVAL,
            OMELETTE_SOUND_INTERVAL_SPREAD, OMELETTE_SOUND_VOLUME, OMELETTE_SOUND_PITCH_SPREAD);
    }
    PhysEggBehaviour::omeletteEffectsShown = 0;
}

bool PlayView::IsThereAnOmeletteTransformableEggInTheKitchen(int kitchenIndex) const {
    return AnyInPile([kitchenIndex](const PhysEggBehaviour& item) {
        return item.roomIndex == kitchenIndex && item.CanCurrentlyTurnIntoAnOmelette();
    });
}

bool PlayView::IsThereAnyOmeletteTransformableEggsInAnyRoom() const {
    return AnyInPile([](const PhysEggBehaviour& item) { return item.CanCurrentlyTurnIntoAnOmelette(); });
}

void PlayView::MakePhysEggsInvisible(bool makeInvisible, bool makeAllEggsInvisible) {
    const int shownRoom = Game::Controller().RoomIndex();
    for (PhysEggBehaviour* item : *physEggs) {
        // Either flag hides every item. With both false, the items of the shown room appear and
        // those of the other rooms are hidden.
        if (item) item->MakeInvisible(makeInvisible || makeAllEggsInvisible || item->roomIndex != shownRoom, true);
    }
}

}  // namespace henvale
