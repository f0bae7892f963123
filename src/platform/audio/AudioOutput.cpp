#include "platform/audio/AudioOutput.h"

#include <cmath>

#include "platform/audio/OpenAlOutput.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace henvale {
namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(double length, const VoiceSettings& settings) : _length(length), _settings(settings) {}

    void Apply(const VoiceSettings& settings) override { _settings = settings; }
    void Update(double seconds) override {
        // At pitch 2, half a second of real time uses up a whole second of the clip.
        _position += seconds * _settings.pitch;
        // Wrapping keeps the position below the length, so a looping voice goes on playing until
        // `loop` is turned off.
        if (_settings.loop) _position = std::fmod(_position, _length);
    }
    void SetPaused(bool) override {}
    bool IsPlaying() const override { return _position < _length; }

private:
    double _length;
    double _position = 0;
    VoiceSettings _settings;
};

class SilentOutput final : public AudioOutput {
public:
    std::unique_ptr<Voice> Play(AudioClip clip, const VoiceSettings& settings) override {
        return std::make_unique<SilentVoice>(clip.Length(), settings);
    }
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(AudioMode mode) {
    if (mode != AudioMode::SILENT) {
        if (auto output = OpenAlOutput::Open(mode == AudioMode::LOOPBACK)) return output;
        Log::Warning("There is no sound device, so the game plays silently.");
    }
    return std::make_unique<SilentOutput>();
}

AudioOutput& AudioOutput::Current() {
    // Being static, it outlives the voices started while there is no Device.
    static SilentOutput silence;
    return Device::Exists() ? Device::Current().GetAudio() : silence;
}

}  // namespace henvale
