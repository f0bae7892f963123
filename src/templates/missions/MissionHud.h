#pragma once

#include <string>

namespace henvale {

class LoadBar;
class SceneObject;
class TempMissionOverlay;

namespace kit {
struct ProgressBarParts;
}

struct MissionHudOptions {
    std::string backdrop;   ///< An art id.
    std::string scoreType;  ///< What the score counts.
    std::string hint;       ///< How to play, in a few words.
};

/// What every mini-game shows: its backdrop, the clock, the score, and the announcements of its start and its end.
void AddMissionHud(TempMissionOverlay& overlay, const MissionHudOptions& options);

/// Lets a `LoadBar` drive the bar, and puts a clock at its left end.
LoadBar& MakeTimeBar(const kit::ProgressBarParts& bar);

}  // namespace henvale
