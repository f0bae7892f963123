/*
 * Sets up the mixer groups and then an audio controller with four sources, each on a child object
 * of its own and routed to one group. The groups form a tree, so the music and effects volumes
 * each reach everything below them, while the slowdown snapshot changes only the main music and
 * the game sounds.
 */
#include "templates/effects/AudioTemplates.h"

#include "core/data/AudioLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/Mix.h"

namespace henvale {

namespace {

void DefineMixer() {
    AudioMixer::Current().Define({{.name = Mix::MUSIC, .exposedVolume = Mix::MUSIC_VOLUME},
                                  {.name = Mix::MAIN_MUSIC, .parent = Mix::MUSIC},
                                  {.name = Mix::SFX, .exposedVolume = Mix::SFX_VOLUME},
                                  {.name = Mix::GAME, .parent = Mix::SFX}},
                                 {{.name = Mix::defaultSnapshot},
                                  {.name = Mix::slowdownSnapshot,
                                   .settings = {{.group = Mix::MAIN_MUSIC, .decibels = -4, .treble = 0.2f},
                                                {.group = Mix::GAME, .decibels = -12, .treble = 0.1f}}}});
}

AudioSource& AddSource(SceneObject& parent, std::string name, const char* group) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.group = group;
    return source;
}

}  // namespace

void AddAudioController(SceneObject& screen) {
    DefineMixer();
    SceneObject& object = screen.AddChild("AudioController");
    auto& audio = object.Add<AudioController>();
    // The temporary music goes straight to MUSIC and the GUI sources straight to SFX. They follow
    // the player's volumes but are left alone by the slowdown, which names only MAIN_MUSIC and
    // GAME.
    audio.musicSource = AddSource(object, "Music", Mix::MAIN_MUSIC);
    audio.musicSource->loop = true;
    audio.musicSource->volume = AudioController::MAIN_MUSIC_MAX_VOLUME;
    audio.secondaryMusicSource = AddSource(object, "TemporaryMusic", Mix::MUSIC);
    audio.GUISource = AddSource(object, "GUISource", Mix::SFX);
    audio.priorityGUISource = AddSource(object, "PriorityGUISource", Mix::SFX);
    audio.musicTracks = BackgroundMusic();
}

}  // namespace henvale
