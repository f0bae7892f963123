#pragma once

#include <array>
#include <vector>

#include "core/data/AudioEventData.h"
#include "core/data/MusicTrackData.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace henvale {

class AudioSource;

/// Plays the background music, the temporary music that replaces it for a while, and the interface's sounds.
class AudioController final : public Component, public SingleInstance<AudioController> {
public:
    static constexpr float MAIN_MUSIC_MAX_VOLUME = 0.9f;
    static constexpr float TEMP_MUSIC_MAX_VOLUME = 0.9f;

    Handle<AudioSource> musicSource;
    Handle<AudioSource> secondaryMusicSource;
    /// The model of the three sources that take turns.
    Handle<AudioSource> GUISource;
    Handle<AudioSource> priorityGUISource;  ///< Optional.
    std::vector<const MusicTrackData*> musicTracks;

    /// Finds and initialises the controller on first use.
    static AudioController* Instance();

    // Switches. Both are stored in the settings.
    void SetSfxOn(bool on);
    void SetMusicOn(bool on);
    bool IsSoundsOn() const { return isSoundsOn; }
    bool IsMusicOn() const { return isMusicOn; }
    void SetDampenGameSounds(bool dampen);

    // Sounds
    /// Cuts off whatever the chosen source still plays.
    void PlayGUISound(const AudioClip& clip, bool usePrioritySource = false);
    /// These two overlap it.
    void PlayGUISound(const AudioClip& clip, float volume, bool usePrioritySource);
    void PlayGUISound(const AudioClip& clip, float volume, float pitch, bool usePrioritySource);
    void NextGuiSource();

    // Temporary music. A piece that is not looped hands back to the main music by itself.
    void PlayTemporaryMusic(const MusicTrackData* track);
    void PlayTemporaryMusic(const AudioClip& clip);
    void PlayTemporaryMusicLooped(const MusicTrackData* track);
    void PlayTemporaryMusicLooped(const AudioClip& clip);
    void StopTemporaryMusic();

    // Background music
    void PlayMusicTrack(int index);
    void PlayNextMusicTrack();
    void PlayRandomMusicTrack();
    /// Null before the first track.
    const MusicTrackData* CurrentMusicTrack() const { return currentMusicTrack; }
    void ChangeMusicPitch(float pitch);
    void ResetMusicPitch();

private:
    void Start() override;
    void Update() override;

    void Initialise();
    AudioSource& ChooseSource(bool usePrioritySource);
    void StartTemporaryMusic(const MusicTrackData* track, bool loop);
    void StartTemporaryMusic(const AudioClip& clip, bool loop);

    std::array<Handle<AudioSource>, 3> guiSources;
    int sourceIndex = 0;
    int musicTrackIndex = -1;
    const MusicTrackData* currentMusicTrack = nullptr;
    float originalPitch = 1;
    bool isSoundsOn = false;
    bool isMusicOn = false;
    bool tempMusicLastFrame = false;
};

/// Plays a sound event, if there is one.
void PlaySound(const AudioEventData* sound);
/// For calls that take a bare clip: the event's first, or none.
AudioClip FirstClipOf(const AudioEventData* sound);

}  // namespace henvale
