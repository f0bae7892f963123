#pragma once

#include <array>
#include <vector>

#include "core/records/Room.h"
#include "progression/missions/FieldMissionOverlay.h"

namespace henvale {

class SlotGrid;

/// Hens appear in a grid of nests, and each one that the player drives to explode scores. The clock waits for the
/// first explosion.
class TempMissionOverlayChickensGoBoom final : public FieldMissionOverlay {
public:
    enum class MissionVariationType {
        SINGLE_SPAWN,  ///< Hens keep coming, and faster the more have exploded.
        SET_NUMBERS,   ///< Growing waves, each once the last is gone.
    };

    static inline ClassWide<bool> chickensGoBoomIsRunning;
    /// The explosions of this run, as counted by the nests.
    static inline ClassWide<int> CHICKENS_GO_BOOM_COUNT;

    Handle<SlotGrid> goBoomSlotGrid;
    MissionVariationType variationType = MissionVariationType::SINGLE_SPAWN;

    /// The hens spawned so far.
    int chickCount = 0;

    void FindFreeSlotAndCreateNewChicken();
    /// Starts the clock.
    void FirstChickensGoBoomEvent();

private:
    void Awake() override;
    void Start() override;
    void OnMissionComplete() override;
    std::shared_ptr<RewardItem> GetMissionReward() override;

    Routine SpawnChickens();
    Routine SpawnInWaves();
    Routine SpawnSteadily();
    void SpawnGroup(int count);
    static float DrawSpawnDelay();

    /// The places that may still be spawned into.
    std::vector<int> emptySlots;
    /// The nests' records, which are no part of the saved game.
    std::array<ItemSlot, Room::SLOT_COUNT> _slots;
    bool _firstChickensWentBoom = false;
};

}  // namespace henvale
