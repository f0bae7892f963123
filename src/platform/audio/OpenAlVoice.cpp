/*
 * Plays sounds through OpenAL sources, either from one ready buffer or by decoding a file piece by
 * piece into eight buffers that go round. Both kinds share a base that owns the source and skips
 * settings that are already applied. A stream depends on regular updates, which take finished
 * buffers off the source, refill them and queue them again. It counts as playing while anything is
 * queued, so it ends once the file yields nothing more and the queue has drained.
 */
#include "platform/audio/OpenAlVoice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/efx.h>

namespace henvale {
namespace {

// Counts single values, not frames: a stereo piece holds 8192 frames, so eight of them last about
// 1.5 seconds at 44100 Hz.
constexpr std::size_t STREAM_PIECE_SAMPLES = 16384;

}  // namespace

void FillBuffer(ALuint buffer, std::span<const std::int16_t> samples, int channels, int sampleRate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

OpenAlVoice::OpenAlVoice(ALuint source) : _source(source) {
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

OpenAlVoice::~OpenAlVoice() {
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
}

void OpenAlVoice::SetPaused(bool paused) {
    // Only a paused source is resumed: alSourcePlay would start a playing one again from its
    // beginning and revive a finished one.
    if (paused) {
        alSourcePause(_source);
    } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(_source);
    }
}

bool OpenAlVoice::ApplyTone(const VoiceSettings& settings) {
    if (_applied == settings) return false;
    _applied = settings;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alFilterf(_filter, AL_LOWPASS_GAINHF, settings.treble);
    // A source takes a copy of the filter's parameters when it is attached, so it has to be
    // attached again after each change.
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
    return true;
}

ALint OpenAlVoice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

BufferVoice::BufferVoice(ALuint source, ALuint buffer, const VoiceSettings& settings) : OpenAlVoice(source) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    BufferVoice::Apply(settings);
    alSourcePlay(_source);
}

void BufferVoice::Apply(const VoiceSettings& settings) {
    if (ApplyTone(settings)) alSourcei(_source, AL_LOOPING, settings.loop);
}

StreamVoice::StreamVoice(ALuint source, const std::string& path, const VoiceSettings& settings)
    : OpenAlVoice(source), _reader(path) {
    // Comes before the first pieces are queued, because they read _loop: a looping file shorter
    // than the eight buffers must already wrap here.
    StreamVoice::Apply(settings);
    alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    for (const ALuint buffer : _buffers) QueueNextPiece(buffer);
    alSourcePlay(_source);
}

StreamVoice::~StreamVoice() {
    // Buffers cannot be deleted while they are queued.
    alSourceStop(_source);
    // Takes the whole queue off the stopped source. The base destructor deletes the source itself
    // only after this.
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
}

void StreamVoice::Apply(const VoiceSettings& settings) {
    ApplyTone(settings);
    _loop = settings.loop;
}

void StreamVoice::Update(double) {
    // The source stops by itself when a long frame lets it run dry. Asked first, so that all it played is replaced.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        QueueNextPiece(buffer);
    }
    // The finished buffers are off the queue by now, so after running dry, anything queued is new
    // and worth starting again for.
    if (ranDry && IsPlaying()) alSourcePlay(_source);
}

void StreamVoice::QueueNextPiece(ALuint buffer) {
    std::array<std::int16_t, STREAM_PIECE_SAMPLES> piece;
    std::size_t count = _reader.Read(piece);
    // A short read counts as the end of the file. With 6000 values left, a looping piece takes its
    // other 10384 from the start.
    if (count < piece.size() && _loop) {
        _reader.Rewind();
        count += _reader.Read(std::span(piece).subspan(count));
    }
    // An unfilled buffer stays off the queue, and Update never hands it in again.
    if (count == 0) return;
    FillBuffer(buffer, std::span(piece).first(count), _reader.Channels(), _reader.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace henvale
