#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace henvale {

struct MusicTrackData {
    std::string name;
    AudioClip clip;
    /// Shown to the player.
    std::string title;
    /// One of the tracks that take turns behind the farm.
    bool background = false;

    /// Plays it as looped temporary music. Defined beside `AudioController`.
    void Play() const;
};

}  // namespace henvale
