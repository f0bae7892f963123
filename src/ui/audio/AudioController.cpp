/*
 * Plays interface sounds and music, and keeps the sound switches in step with the mixer and the
 * game's settings. Sounds rotate through a set of duplicated sources, or use a priority source on
 * request. Temporary music plays on a second source while the main track runs on muted, and the
 * frame update notices its end and brings the main track back. Sound and track data reach the
 * controller through Instance(), which completes its setup on first use.
 */
#include "ui/audio/AudioController.h"

#include "core/controller/GameController.h"
#include "core/records/AppSettings.h"
#include "core/records/GameState.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "progression/tutorial/QuestManager.h"
#include "ui/audio/Mix.h"

namespace henvale {

namespace {

constexpr double DAMPEN_SECONDS = 0.1;

// The mixer counts in decibels, so 0 is unchanged volume and not silence.
void SwitchVolume(const char* parameter, bool on) {
    AudioMixer::Current().SetFloat(parameter, on ? 0 : AudioMixer::SILENT_DECIBELS);
}

/// The tutorial raises its flag only when its first step shows, which is after the audio has started.
bool IsInFirstTutorial(const GameController& controller) {
    return QuestManager::startTutorialRunning || !controller.gameState->startTutorialComplete;
}

}  // namespace

AudioController* AudioController::Instance() {
    AudioController* controller = FindInstance();
    // An empty first source shows that the setup has not run. Doing it here lets sounds be played
    // before Start is called; afterwards the slot is filled and the setup is not repeated.
    if (controller && !controller->guiSources.front()) controller->Initialise();
    return controller;
}

void AudioController::Initialise() {
    originalPitch = musicSource->pitch;
    for (Handle<AudioSource>& source : guiSources)
        source = Duplicate(GUISource->Object(), &Object()).Get<AudioSource>();
    // The template is switched off only after copying, so that the copies are active.
    GUISource->Object().SetActive(false);
}

void AudioController::Start() {
    const GameController* controller = GameController::InstanceOrNull();
    const AppSettings settings = controller ? controller->appSettings : AppSettings{};
    SetSfxOn(settings.isSoundsOn);
    SetMusicOn(settings.isMusicOn && !(controller && IsInFirstTutorial(*controller)));
}

// Compares with the previous frame to catch the moment the piece ends, so the main volume is
// restored once and not on every frame.
void AudioController::Update() {
    if (tempMusicLastFrame && !secondaryMusicSource->IsPlaying()) StopTemporaryMusic();
    tempMusicLastFrame = secondaryMusicSource->IsPlaying();
}

void AudioController::SetSfxOn(bool on) {
    isSoundsOn = on;
    SwitchVolume(Mix::SFX_VOLUME, on);
    if (GameController* controller = GameController::InstanceOrNull()) controller->appSettings.isSoundsOn = on;
}

// A track is started only when the main source is not playing, so switching on twice does not
// change the music.
void AudioController::SetMusicOn(bool on) {
    isMusicOn = on;
    if (!on) {
        musicSource->Stop();
    } else if (!musicSource->IsPlaying()) {
        PlayRandomMusicTrack();
    }
    SwitchVolume(Mix::MUSIC_VOLUME, on);
    if (GameController* controller = GameController::InstanceOrNull()) controller->appSettings.isMusicOn = on;
}

void AudioController::SetDampenGameSounds(bool dampen) {
    AudioMixer::Current().TransitionTo(dampen ? Mix::slowdownSnapshot : Mix::defaultSnapshot, DAMPEN_SECONDS);
}

void AudioController::PlayGUISound(const AudioClip& clip, bool usePrioritySource) {
    AudioSource& source = ChooseSource(usePrioritySource);
    source.clip = clip;
    source.pitch = 1;
    source.Play();
}

void AudioController::PlayGUISound(const AudioClip& clip, float volume, bool usePrioritySource) {
    PlayGUISound(clip, volume, 1, usePrioritySource);
}

// The volume goes with this one shot, whereas the pitch is a setting of the source; the overload
// without a volume therefore puts it back to 1.
void AudioController::PlayGUISound(const AudioClip& clip, float volume, float pitch, bool usePrioritySource) {
    AudioSource& source = ChooseSource(usePrioritySource);
    source.clip = clip;
    source.pitch = pitch;
    source.PlayOneShot(clip, volume);
}

void AudioController::NextGuiSource() {
    sourceIndex = (sourceIndex + 1) % Count(guiSources);
}

// Without a priority source the request falls back to the rotation. With four sources, index 3 is
// followed by (3 + 1) % 4 = 0.
AudioSource& AudioController::ChooseSource(bool usePrioritySource) {
    if (usePrioritySource && priorityGUISource) return *priorityGUISource;
    NextGuiSource();
    return *guiSources[sourceIndex];
}

void AudioController::PlayTemporaryMusic(const MusicTrackData* track) {
    StartTemporaryMusic(track, false);
}

void AudioController::PlayTemporaryMusic(const AudioClip& clip) {
    StartTemporaryMusic(clip, false);
}

void AudioController::PlayTemporaryMusicLooped(const MusicTrackData* track) {
    StartTemporaryMusic(track, true);
}

void AudioController::PlayTemporaryMusicLooped(const AudioClip& clip) {
    StartTemporaryMusic(clip, true);
}

void AudioController::StartTemporaryMusic(const MusicTrackData* track, bool loop) {
    if (!track) return Log::Error("temp music MusicTrackData was null");
    StartTemporaryMusic(track->clip, loop);
}

void AudioController::StartTemporaryMusic(const AudioClip& clip, bool loop) {
    if (!clip) return Log::Error("temp music AudioClip was null");
    // Muted, not stopped: StopTemporaryMusic only raises the volume again and does not restart the
    // track. The check above comes first, so an empty clip leaves the main music audible.
    musicSource->volume = 0;
    secondaryMusicSource->volume = TEMP_MUSIC_MAX_VOLUME;
    secondaryMusicSource->loop = loop;
    secondaryMusicSource->clip = clip;
    secondaryMusicSource->Play();
    // Also a piece that is over before the next frame, or cannot be played, hands back to the main music.
    tempMusicLastFrame = true;
}

void AudioController::StopTemporaryMusic() {
    musicSource->volume = MAIN_MUSIC_MAX_VOLUME;
    secondaryMusicSource->volume = 0;
    secondaryMusicSource->Stop();
}

// An index outside the list is stored but leaves the current track playing. After -1, for example,
// PlayNextMusicTrack goes on with track 0.
void AudioController::PlayMusicTrack(int index) {
    musicTrackIndex = index;
    if (!IsValidIndex(musicTracks, index)) return;
    currentMusicTrack = musicTracks[index];
    musicSource->clip = currentMusicTrack->clip;
    musicSource->Play();
}

void AudioController::PlayNextMusicTrack() {
    if (!musicTracks.empty()) PlayMusicTrack((musicTrackIndex + 1) % Count(musicTracks));
}

void AudioController::PlayRandomMusicTrack() {
    if (!musicTracks.empty()) PlayMusicTrack(Decor::Range(0, Count(musicTracks)));
}

void AudioController::ChangeMusicPitch(float pitch) {
    musicSource->pitch = pitch;
}

void AudioController::ResetMusicPitch() {
    musicSource->pitch = originalPitch;
}

void AudioEventData::Play() const {
    AudioController* audio = AudioController::Instance();
    if (clips.empty() || !audio) return;
    const AudioClip clip = clips[Decor::Range(0, Count(clips))];
    // Volume 1 with an amount of 0.2 and a random value of 0.5 plays at 0.9; the pitch draws its
    // own random value, so the two vary independently.
    const float playedVolume = volume - Decor::Value() * randomizeVolumeAmt;
    const float playedPitch = pitch - Decor::Value() * randomizePitchAmt;
    audio->PlayGUISound(clip, playedVolume, playedPitch, usePrioritySFXSource);
}

// A loop does not end by itself, so the main track stays muted until StopTemporaryMusic is called
// or a later piece without looping has ended.
void MusicTrackData::Play() const {
    if (AudioController* audio = AudioController::Instance()) audio->PlayTemporaryMusicLooped(this);
}

void PlaySound(const AudioEventData* sound) {
    if (sound) sound->Play();
}

// A null sound, or one without clips, yields an empty clip, which StartTemporaryMusic rejects with
// a log entry.
AudioClip FirstClipOf(const AudioEventData* sound) {
    return sound && !sound->clips.empty() ? sound->clips.front() : AudioClip{};
}

}  // namespace henvale
