#pragma once

#include "progression/missions/TempMissionOverlay.h"

namespace henvale {

struct MusicTrackData;

/// A mini-game with a playing field and hens of its own, for which the farm is put away.
class FieldMissionOverlay : public TempMissionOverlay {
public:
    static constexpr int MAX_GROUP_SIZE = 9;

    const MusicTrackData* missionMusic = nullptr;

    /// The index of a type of chicken; nine times in ten, one of the common ones.
    static int DetermineChickenToSpawn();
    /// How many hens come at once. The higher the level, the more it may be.
    static int DrawGroupSize();

protected:
    void EnterField();
    /// Brings the farm back, and ends the run.
    static void LeaveField();
};

}  // namespace henvale
