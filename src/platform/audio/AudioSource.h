#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace henvale {

class Voice;
struct VoiceSettings;

/// Plays clips. Its fields may change at any time. It falls silent when it is disabled or its object deactivated,
/// plays nothing while so, and pauses in the background.
class AudioSource final : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    std::string group;  ///< The AudioMixer group that it plays through.

    AudioSource();
    ~AudioSource() override;

    /// Plays `clip` from its start, in place of the last one that this played.
    void Play();
    /// Plays a clip once, over whatever else is sounding. It keeps the pitch that it starts with.
    void PlayOneShot(AudioClip shot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const { return !_sounds.empty(); }

private:
    friend class AudioSystem;

    struct Sound {
        std::unique_ptr<Voice> voice;
        bool oneShot = false;
        float volumeScale = 1;
        float pitch = 1;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void CopyTo(SceneObject& copy) const override;

    void Begin(AudioClip played, Sound sound);
    VoiceSettings SettingsOf(const Sound& sound) const;
    void Advance(double seconds);
    void SetPaused(bool paused);

    std::vector<Sound> _sounds;
};

}  // namespace henvale
