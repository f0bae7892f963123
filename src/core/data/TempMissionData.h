/*
 * Holds the description of one timed mini-game as plain data, with fixed indices for three of
 * them.
 */
#pragma once

#include <string>

#include "core/data/ColorData.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

// Declared only, as a pointer needs no more; code that reads the track must include its
// definition.
struct MusicTrackData;

/// One timed mini-game.
struct TempMissionData {
    static constexpr int HYPERACTIVE_MISSION_INDEX = 0;
    static constexpr int CHICKHUNT_MISSION_INDEX = 1;
    static constexpr int CHICKENS_GO_BOOM_MISSION_INDEX = 2;

    std::string title;
    std::string analyticsTitle;
    std::string description;
    ColorData dialogColor;
    /// Seconds.
    float duration = 0;
    /// The name of its overlay's template.
    std::string overlayTemplate;
    // Not owned: the track must outlive this record. Null until set.
    const MusicTrackData* missionMusic = nullptr;
    Sprite icon;
    int databaseIndex = 0;
};

}  // namespace henvale
