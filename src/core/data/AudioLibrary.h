#pragma once

#include <string_view>
#include <vector>

#include "core/data/AudioEventData.h"
#include "core/data/MusicTrackData.h"

namespace henvale {

/// The rows of sounds.json and music.json.
struct AudioLibrary {
    std::vector<AudioEventData> sounds;
    std::vector<MusicTrackData> music;

    /// Null for an unknown name.
    const AudioEventData* FindSound(std::string_view name) const;
    const MusicTrackData* FindMusic(std::string_view name) const;
};

/// The game's sound or track of that name. An unknown name logs an error and gives null.
const AudioEventData* Sound(std::string_view name);
const MusicTrackData* Music(std::string_view name);
/// The tracks that take turns behind the farm, in table order.
std::vector<const MusicTrackData*> BackgroundMusic();

}  // namespace henvale
