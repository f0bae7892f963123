/*
 * Runs a mission in which hens fill a slot grid, with the timers paused until the practice part is
 * over. Start claims the class-wide running flag and starts one spawn routine, which variationType
 * picks: growing waves or a steady stream. Both routines take their places from emptySlots, and
 * their loops spawn nothing while the run is interrupted. The class-wide explosion count sets the
 * pace of the steady stream. OnMissionComplete releases the flag, without which the next Start
 * would turn back.
 */
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/SlotGrid.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/math/Math.h"
#include "progression/tutorial/QuestManager.h"

namespace henvale {

namespace {

constexpr int LARGEST_WAVE = 5;
/// The first wave is for practice.
constexpr int FIRST_TIMED_WAVE = 2;
constexpr double WAVE_CHECK_SECONDS = 0.2;
constexpr double FIRST_EXPLOSION_CHECK_SECONDS = 0.1;

// The wait between two spawns, in seconds. Each explosion shortens it, and each level lowers its floor.
constexpr float SHORTEST_DRAWN_DELAY = 0.6f;
constexpr float LONGEST_DRAWN_DELAY = 1.6f;
constexpr float REDUCTION_PER_EXPLOSION = 1.0f / 10;
constexpr float REDUCTION_PER_EXPLOSION_EXTENDED = 1.0f / 30;
// Reached after 6 explosions at the normal rate, or after 18 with doubled time.
constexpr float MAX_REDUCTION = 0.6f;
constexpr float DELAY_FLOOR = 0.5f;
constexpr float FLOOR_SHARE_LOST_PER_LEVEL = 0.02f;
constexpr float MIN_FLOOR_SHARE = 0.1f;

}  // namespace

void TempMissionOverlayChickensGoBoom::Awake() {
    GameController::PauseTimers(true);
}

void TempMissionOverlayChickensGoBoom::Start() {
    if (std::exchange(*chickensGoBoomIsRunning, true)) {
        Log::Error("TempMissionOverlayChickensGoBoom.Start: chickensGoBoomIsRunning already true");
        return;
    }
    FieldMissionOverlay::Start();
    if (QuestManager* quests = QuestManager::Instance()) quests->StartChickensGoBoomTutorial();
    EnterField();
    StartRoutine(SpawnChickens());
}

void TempMissionOverlayChickensGoBoom::OnMissionComplete() {
    FieldMissionOverlay::OnMissionComplete();
    chickensGoBoomIsRunning = false;
    LeaveField();
}

std::shared_ptr<RewardItem> TempMissionOverlayChickensGoBoom::GetMissionReward() {
    return GameEconomy::ChickensGoBoomReward(MISSION_LEVEL);
}

void TempMissionOverlayChickensGoBoom::FirstChickensGoBoomEvent() {
    // The exchange lets this act once per overlay, so a later call cannot lift a pause that
    // something else has set since.
    if (!std::exchange(_firstChickensWentBoom, true)) GameController::PauseTimers(false);
}

// Spawning

Routine TempMissionOverlayChickensGoBoom::SpawnChickens() {
    // This function is no coroutine itself, so the count is cleared at the call, before either
    // routine can read it.
    CHICKENS_GO_BOOM_COUNT = 0;
    return variationType == MissionVariationType::SET_NUMBERS ? SpawnInWaves() : SpawnSteadily();
}

Routine TempMissionOverlayChickensGoBoom::SpawnInWaves() {
    for (int wave = 0;;) {
        if (!IsInterrupted() && goBoomSlotGrid->AreAllSlotsEmpty()) {
            // Waves run 1, 2, 3, 4, 5 and then stay at 5, so the timed wave comes up just once.
            wave = std::min(wave + 1, LARGEST_WAVE);
            if (wave == FIRST_TIMED_WAVE) FirstChickensGoBoomEvent();
            emptySlots = goBoomSlotGrid->CreateListOfEmptySlotIndexes();
            SpawnGroup(wave);
        }
        co_await Seconds(WAVE_CHECK_SECONDS);
    }
}

Routine TempMissionOverlayChickensGoBoom::SpawnSteadily() {
    // One practice hen comes first, and nothing else spawns until an explosion has been counted.
    emptySlots = goBoomSlotGrid->CreateListOfEmptySlotIndexes();
    FindFreeSlotAndCreateNewChicken();
    while (CHICKENS_GO_BOOM_COUNT == 0) co_await Seconds(FIRST_EXPLOSION_CHECK_SECONDS);
    FirstChickensGoBoomEvent();

    for (;;) {
        if (!IsInterrupted() && !goBoomSlotGrid->AreAllSlotsFull()) {
            // The list is refilled only when it has run out, so a nest that empties early is not
            // used again until the other listed places have had their turn.
            if (emptySlots.empty()) emptySlots = goBoomSlotGrid->CreateListOfEmptySlotIndexes();
            const int count = DrawGroupSize();
            // A group too big for what is left of the list shrinks to a single hen.
            SpawnGroup(count <= Count(emptySlots) ? count : 1);
        }
        co_await Seconds(DrawSpawnDelay());
    }
}

float TempMissionOverlayChickensGoBoom::DrawSpawnDelay() {
    const float perExplosion = USING_DOUBLED_TIME ? REDUCTION_PER_EXPLOSION_EXTENDED : REDUCTION_PER_EXPLOSION;
    const float reduction = std::min(static_cast<float>(CHICKENS_GO_BOOM_COUNT) * perExplosion, MAX_REDUCTION);
    const float levelFactor =
        Clamp(1 - FLOOR_SHARE_LOST_PER_LEVEL * static_cast<float>(MISSION_LEVEL - 1), MIN_FLOOR_SHARE, 1.0f);
    // At level 11 the floor is 0.5 * 0.8 = 0.4. After 3 explosions at the normal rate, a draw of
    // 1.0 gives 0.7 seconds, while a draw of 0.6 would give 0.3 and is raised to 0.4.
    return std::max(Random::Range(SHORTEST_DRAWN_DELAY, LONGEST_DRAWN_DELAY) - reduction, DELAY_FLOOR * levelFactor);
}

void TempMissionOverlayChickensGoBoom::SpawnGroup(int count) {
    for (int i = 0; i < count; ++i) FindFreeSlotAndCreateNewChicken();
}

void TempMissionOverlayChickensGoBoom::FindFreeSlotAndCreateNewChicken() {
    if (emptySlots.empty()) return;
    const ChickData* type = Game::Controller().GetChickData(DetermineChickenToSpawn());
    const auto chosen = emptySlots.begin() + Random::Range(0, Count(emptySlots));
    // The index is copied out first, because erase invalidates the iterator.
    const int slotIndex = *chosen;
    emptySlots.erase(chosen);

    // The last nest here goes before its record does.
    goBoomSlotGrid->RemoveAt(slotIndex);
    // The reference is to the array element itself, which keeps its address as long as the overlay
    // lives.
    ItemSlot& slot = _slots.at(slotIndex) = ItemSlot();
    slot.upgradeLevel = 0;
    slot.SetItem(ChickItem(type));
    PlayView::Instance()->CreateItemSlot(slot, slotIndex, *goBoomSlotGrid).isThisChickenGoBoomMissionSlot = true;
    ++chickCount;
}

}  // namespace henvale
