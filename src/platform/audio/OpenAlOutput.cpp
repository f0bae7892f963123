/*
 * Plays sound through OpenAL, either to the speakers or into a recording in memory. `Open` sets up
 * the device and context, and `Play` gives each voice a source of its own. Clips in "music/" are
 * streamed from their file, while others share one buffer per clip, loaded at first use and kept
 * until the output is destroyed.
 */
#include "platform/audio/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <utility>

#include "platform/audio/ClipData.h"
#include "platform/audio/OpenAlVoice.h"

namespace henvale {
namespace {

/// On a machine without sound, each driver that is tried complains at length on the terminal.
ALCdevice* OpenSpeakersQuietly() {
    // Swapping the file descriptor also silences libraries that write to it directly. It affects
    // the whole process until it is put back below.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(bool loopback) {
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!device) return nullptr;
    // clang-format off
    const ALCint speakerFormat[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    // One float per frame matches the layout of `_recording`.
    const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, LOOPBACK_SAMPLE_RATE, 0};
    // clang-format on
    ALCcontext* context = alcCreateContext(device, loopback ? loopbackFormat : speakerFormat);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context, loopback);
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : _device(device), _context(context), _loopback(loopback) {
    // OpenAL calls take no context and act on the current one, so this has to come before any of
    // them.
    alcMakeContextCurrent(_context);
}

OpenAlOutput::~OpenAlOutput() {
    // Buffers need the context to be current still, and OpenAL will not delete one that a source
    // is using, so the voices must be gone by now. The context is then released before it is
    // destroyed, and the device closed last.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::unique_ptr<Voice> OpenAlOutput::Play(AudioClip clip, const VoiceSettings& settings) {
    ALuint source = 0;
    // Clears any earlier error, so that the check below sees only whether a source could be had.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    if (clip.Data().IsStreamed()) return std::make_unique<StreamVoice>(source, clip.Data().Path(), settings);
    return std::make_unique<BufferVoice>(source, BufferOf(clip.Data()), settings);
}

void OpenAlOutput::Update(double seconds) {
    if (!_loopback) return;
    // A frame of 1/60 second asks for 735 samples.
    const auto count = static_cast<int>(std::lround(seconds * LOOPBACK_SAMPLE_RATE));
    const std::size_t start = _recording.size();
    _recording.resize(start + count);
    // Samples go after those not yet taken, so nothing is lost between calls to `TakeRecording`.
    if (count > 0) alcRenderSamplesSOFT(_device, &_recording[start], count);
}

std::vector<float> OpenAlOutput::TakeRecording() {
    return std::exchange(_recording, {});
}

ALuint OpenAlOutput::BufferOf(const ClipData& clip) {
    // A clip's first lookup inserts 0, which OpenAL never gives to a real buffer, so it marks one
    // still to be loaded.
    ALuint& buffer = _buffers[&clip];
    if (buffer) return buffer;
    alGenBuffers(1, &buffer);
    if (!clip.samples.empty()) {
        FillBuffer(buffer, clip.samples, 1, clip.sampleRate);
    } else {
        OggReader reader(clip.Path());
        std::vector<std::int16_t> samples(reader.SampleCount());
        // Trims the tail if the decoder delivered less than the file promised, which would
        // otherwise play as silence.
        samples.resize(reader.Read(samples));
        FillBuffer(buffer, samples, reader.Channels(), reader.SampleRate());
    }
    return buffer;
}

}  // namespace henvale
