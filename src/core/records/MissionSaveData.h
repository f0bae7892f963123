#pragma once

namespace henvale {

/// The chosen level and the highest level reached in each mission.
struct MissionSaveData {
    int hyperactiveCurrentLevel = 1;
    int hyperactiveMaxLevelReached = 1;
    int chickensGoBoomCurrentLevel = 1;
    int chickensGoBoomMaxLevelReached = 1;
    int chickHuntCurrentLevel = 1;
    int chickHuntMaxLevelReached = 1;
};

}  // namespace henvale
