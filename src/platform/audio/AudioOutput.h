#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace henvale {

enum class AudioMode {
    SPEAKERS,  ///< Falls back to SILENT, with a warning, where there is no sound device.
    SILENT,    ///< Sounds still take their time.
    LOOPBACK,  ///< Mixes into memory, for a test to hear.
};

struct VoiceSettings {
    float gain = 1;
    float treble = 1;  ///< The gain of the high frequencies.
    float pitch = 1;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One clip being played. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;
    /// Call once a frame, and not while paused.
    virtual void Update(double seconds) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// True until the clip has ended, paused or not.
    virtual bool IsPlaying() const = 0;
};

/// Where sound goes. It must outlive its voices.
class AudioOutput {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

    static std::unique_ptr<AudioOutput> Open(AudioMode mode);
    /// The running Device's output, or a silent one while there is no Device.
    static AudioOutput& Current();
    virtual ~AudioOutput() = default;

    /// `clip` must have a length. Null if the device has no voice to spare.
    virtual std::unique_ptr<Voice> Play(AudioClip clip, const VoiceSettings& settings) = 0;
    /// Call once a frame.
    virtual void Update(double /*seconds*/) {}
    /// What a loopback output has mixed since it was last asked, in mono from -1 to 1.
    virtual std::vector<float> TakeRecording() { return {}; }
};

}  // namespace henvale
