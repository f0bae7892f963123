/*
 * Tests how the audio controller shares out its sources, switches between main and temporary
 * music, and obeys the sound and music switches. The fixture is both a GoogleTest fixture and a
 * UiScene, so the controller exists before its reference is bound. Time is moved on with Wait, and
 * the outcome is read from the sources and the mixer.
 */
#include <gmock/gmock.h>

#include "core/data/AudioLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/Random.h"
#include "ui/UiScene.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/Mix.h"

namespace henvale {

namespace {

using testing::SizeIs;

struct Audio : testing::Test, UiScene {
    AudioController& audio = *AudioController::Instance();
};

TEST_F(Audio, SoundsTakeTurnsOnThreeSourcesAndLeaveThePriorityOneAlone) {
    const AudioClip chime = FirstClipOf(Sound("win"));
    const AudioClip click = FirstClipOf(Sound("buttonPress"));
    audio.PlayGUISound(chime, true);
    // Four clicks meet three sources, so the fourth has to take over one that is in use, and it
    // must not be the priority source holding the chime.
    for (int i = 0; i < 4; ++i) audio.PlayGUISound(click);
    EXPECT_THAT(SourcesPlaying(click.Id()), SizeIs(3));
    EXPECT_THAT(SourcesPlaying(chime.Id()), testing::ElementsAre(audio.priorityGUISource.Get()));
}

TEST_F(Audio, AnEventsPitchOnlyDropsAndTheRulesChanceIsUntouched) {
    const AudioEventData event{
        .clips = Sound("henTap")->clips, .randomizePitchAmt = 0.1f, .usePrioritySFXSource = true};
    // The first value after seeding is noted and the seed set again. If the pitches or the choice
    // of track drew from this generator, the last line would get a later value.
    Random::Seed(7);
    const float untouched = Random::Value();
    Random::Seed(7);
    for (int i = 0; i < 20; ++i) {
        event.Play();
        // With an amount of 0.1 the pitch may lie from 0.9 to 1. That is 0.95 give or take 0.05,
        // with a little added for rounding.
        EXPECT_NEAR(audio.priorityGUISource->pitch, 0.95f, 0.0501f);
    }
    audio.PlayRandomMusicTrack();
    EXPECT_EQ(Random::Value(), untouched);
}

TEST_F(Audio, AFanfareHandsBackToTheMainMusicButALoopDoesNot) {
    const MusicTrackData* fanfare = Music("roomUnlocked");
    audio.PlayTemporaryMusic(fanfare);
    EXPECT_EQ(audio.musicSource->volume, 0);
    Wait(fanfare->clip.Length() + 0.1);
    EXPECT_EQ(audio.musicSource->volume, AudioController::MAIN_MUSIC_MAX_VOLUME);

    // A null track is logged and leaves the main music sounding.
    audio.PlayTemporaryMusicLooped(nullptr);
    EXPECT_EQ(log.Count("temp music MusicTrackData was null"), 1);
    EXPECT_GT(audio.musicSource->volume, 0);

    fanfare->Play();
    Wait(fanfare->clip.Length() + 0.1);
    EXPECT_EQ(audio.musicSource->volume, 0);
}

TEST_F(Audio, TheSwitchesSilenceTheirGroupsAndKeepAPlayingTrack) {
    // Starting on the last track makes the next one wrap round to the front. Switching on music
    // that is already on must not then move to another track.
    audio.PlayMusicTrack(Count(audio.musicTracks) - 1);
    audio.PlayNextMusicTrack();
    for (int i = 0; i < 8; ++i) audio.SetMusicOn(true);
    EXPECT_EQ(audio.CurrentMusicTrack(), audio.musicTracks.front());

    audio.SetSfxOn(false);
    EXPECT_EQ(AudioMixer::Current().LevelOf(Mix::GAME).gain, 0);
    EXPECT_EQ(AudioMixer::Current().LevelOf(Mix::MUSIC).gain, 1);
    audio.SetMusicOn(false);
    EXPECT_EQ(AudioMixer::Current().LevelOf(Mix::MUSIC).gain, 0);
    EXPECT_FALSE(audio.musicSource->IsPlaying());
}

}  // namespace

}  // namespace henvale
