#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "platform/audio/AudioOutput.h"

namespace henvale {

class OpenAlOutput final : public AudioOutput {
public:
    /// Null if there is no such device.
    static std::unique_ptr<OpenAlOutput> Open(bool loopback);

    /// Takes over the device and its context.
    OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    std::unique_ptr<Voice> Play(AudioClip clip, const VoiceSettings& settings) override;
    void Update(double seconds) override;
    std::vector<float> TakeRecording() override;

private:
    /// Decodes a clip the first time it is played.
    ALuint BufferOf(const ClipData& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    bool _loopback;
    std::map<const ClipData*, ALuint> _buffers;
    std::vector<float> _recording;
};

}  // namespace henvale
