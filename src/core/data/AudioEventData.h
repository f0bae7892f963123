#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace henvale {

/// A sound effect: one of a few clips, a little different each time.
struct AudioEventData {
    std::string name;
    std::vector<AudioClip> clips;
    float pitch = 1;
    float volume = 1;
    float randomizePitchAmt = 0.05f;
    float randomizeVolumeAmt = 0;
    bool usePrioritySFXSource = false;

    /// Plays it as an interface sound. Defined beside `AudioController`.
    void Play() const;
};

}  // namespace henvale
