#pragma once

#include <AL/al.h>

#include <array>
#include <optional>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/OggReader.h"

namespace henvale {

void FillBuffer(ALuint buffer, std::span<const std::int16_t> samples, int channels, int sampleRate);

/// Owns an OpenAL source and its low-pass filter.
class OpenAlVoice : public Voice {
public:
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void SetPaused(bool paused) override;

protected:
    explicit OpenAlVoice(ALuint source);

    /// Sets all but the looping. False if nothing has changed.
    bool ApplyTone(const VoiceSettings& settings);
    ALint Query(ALenum property) const;

    const ALuint _source;

private:
    ALuint _filter = 0;
    std::optional<VoiceSettings> _applied;
};

/// Plays a clip that is decoded whole.
class BufferVoice final : public OpenAlVoice {
public:
    BufferVoice(ALuint source, ALuint buffer, const VoiceSettings& settings);

    void Apply(const VoiceSettings& settings) override;
    void Update(double) override {}
    bool IsPlaying() const override { return Query(AL_SOURCE_STATE) != AL_STOPPED; }
};

/// Plays a file while decoding it, about a second and a half ahead.
class StreamVoice final : public OpenAlVoice {
public:
    StreamVoice(ALuint source, const std::string& path, const VoiceSettings& settings);
    ~StreamVoice() override;

    void Apply(const VoiceSettings& settings) override;
    void Update(double seconds) override;
    bool IsPlaying() const override { return Query(AL_BUFFERS_QUEUED) > 0; }

private:
    void QueueNextPiece(ALuint buffer);

    OggReader _reader;
    std::array<ALuint, 8> _buffers{};
    bool _loop = false;
};

}  // namespace henvale
