/*
 * Holds one voice per sound that a source is playing: at most one for `clip`, and the rest
 * one-shots. `Begin` starts a voice and registers the source with `AudioSystem`, which then calls
 * `Advance` each frame to pass on changed fields and discard finished voices.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

/// Beyond this a burst only gets louder, so the oldest one-shot gives way.
constexpr std::size_t MAX_SOUNDS = 8;
// At a pitch of zero or less, a silent voice would never reach its end.
constexpr float MIN_PITCH = 0.01f;

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.oneShot; });
    Begin(clip, {});
}

void AudioSource::PlayOneShot(AudioClip shot, float volumeScale) {
    if (_sounds.size() >= MAX_SOUNDS) {
        // `Play` leaves no more than one sound that is not a one-shot, so a full list has one to
        // find. New sounds go to the back, so the first found is the oldest.
        _sounds.erase(std::find_if(_sounds.begin(), _sounds.end(), [](const Sound& sound) { return sound.oneShot; }));
    }
    Begin(shot, {.oneShot = true, .volumeScale = volumeScale, .pitch = pitch});
}

void AudioSource::Stop() {
    _sounds.clear();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::CopyTo(SceneObject& copy) const {
    auto& twin = copy.Add<AudioSource>();
    twin.clip = clip;
    twin.volume = volume;
    twin.pitch = pitch;
    twin.loop = loop;
    twin.playOnEnable = playOnEnable;
    twin.group = group;
}

void AudioSource::Begin(AudioClip played, Sound sound) {
    // The length check turns away empty clips and unreadable files, as an output needs a clip with
    // a length.
    if (!IsEnabled() || !Object().IsActive() || played.Length() <= 0) return;
    sound.voice = AudioOutput::Current().Play(played, SettingsOf(sound));
    if (!sound.voice) return;
    // The pause notice went out before this voice existed, so it has to be paused here.
    if (Engine::Current().IsInBackground()) sound.voice->SetPaused(true);
    _sounds.push_back(std::move(sound));
    AudioSystem::Current().Watch(*this);
}

VoiceSettings AudioSource::SettingsOf(const Sound& sound) const {
    const AudioMixer::Level level = AudioMixer::Current().LevelOf(group);
    // The clamp comes before the mixer: volume 0.8 at scale 2 is cut to 1, and a group gain of 0.5
    // then makes it 0.5.
    return {.gain = std::clamp(volume * sound.volumeScale, 0.0f, 1.0f) * level.gain,
            .treble = level.treble,
            .pitch = std::max(sound.oneShot ? sound.pitch : pitch, MIN_PITCH),
            .loop = loop && !sound.oneShot};
}

void AudioSource::Advance(double seconds) {
    for (const Sound& sound : _sounds) {
        sound.voice->Apply(SettingsOf(sound));
        sound.voice->Update(seconds);
    }
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.voice->IsPlaying(); });
}

void AudioSource::SetPaused(bool paused) {
    for (const Sound& sound : _sounds) sound.voice->SetPaused(paused);
}

}  // namespace henvale
