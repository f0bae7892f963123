#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace henvale {

struct ClipData;

/// Names a sound: "sfx/tap" is assets/audio/sfx/tap.ogg. As cheap to copy as a pointer; nothing is read until it is
/// played. Clips in "music/" are streamed.
class AudioClip {
public:
    /// No sound, which is also what an empty id gives.
    AudioClip() = default;
    explicit AudioClip(std::string_view id);
    /// A mono sound made in code.
    static AudioClip FromSamples(std::string_view id, std::vector<std::int16_t> samples, int sampleRate);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Id() const;
    /// In seconds at pitch 1. Zero for no sound, and for a missing or broken file, which is logged once.
    double Length() const;

    /// For the audio back ends.
    const ClipData& Data() const { return *_data; }

private:
    ClipData* _data = nullptr;
};

}  // namespace henvale
