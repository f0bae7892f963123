/*
 * Plays sounds into a loopback output and measures what comes out, instead of asking the source
 * what it thinks it plays. Tone makes a clip of known pitch and level, and Studio ties together a
 * simulated device, a scene and one source. Its Listen lets changes settle, records for a fifth of
 * a second and reduces the samples to loudness and pitch. Loudness is mostly compared as a ratio
 * of two recordings, which keeps the tests free of the absolute output level.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "platform/TestScene.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/SimulatedDevice.h"

namespace henvale {
namespace {

constexpr int RATE = AudioOutput::LOOPBACK_SAMPLE_RATE;

/// A second of sine wave.
AudioClip Tone(int hertz) {
    std::vector<std::int16_t> samples(RATE);
    for (int i = 0; i < RATE; ++i) {
        // A peak of 8000 is about a quarter of the 16 bit range, which leaves room to add tones
        // together without clipping.
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * hertz * i / RATE));
    }
    return AudioClip::FromSamples("tone/" + std::to_string(hertz), std::move(samples), RATE);
}

struct Heard {
    double loudness = 0;  ///< Root mean square.
    double hertz = 0;
};

// The order of the members matters: the device must exist before the engine in the scene starts,
// and the source is built inside that scene.
struct Studio {
    explicit Studio(AudioMode mode) : device({.audio = mode}) {}

    /// Listens for a fifth of a second, once the last change has settled.
    Heard Listen() {
        constexpr double SECONDS = 0.2;
        scene.Wait(0.05);
        // Throws away what was recorded while the change settled.
        AudioOutput::Current().TakeRecording();
        scene.Wait(SECONDS);
        const std::vector<float> samples = AudioOutput::Current().TakeRecording();
        double energy = 0;
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            // A rise through zero happens once in each wave: 400 Hz gives 80 in 0.2 seconds, and
            // 80 / 0.2 is 400. One rise more or less shifts the result by 5, which is why the
            // tests allow 6.
            rises += samples[i - 1] < 0 && samples[i] >= 0;
        }
        // Divides by the number of samples expected, so a recording that came up short would read
        // as quieter.
        return {std::sqrt(energy / (SECONDS * RATE)), rises / SECONDS};
    }

    SimulatedDevice device;
    TestScene scene;
    AudioSource& source = scene.Build([](SceneObject&) {}).Add<AudioSource>();
};

TEST(Audio, PitchAndVolumeAreHeard) {
    Studio studio(AudioMode::LOOPBACK);
    studio.source.clip = Tone(400);
    studio.source.Play();
    const Heard plain = studio.Listen();
    EXPECT_NEAR(plain.hertz, 400, 6);
    EXPECT_GT(plain.loudness, 0.1);

    // Changed while the tone plays. The two recordings use up 0.25 and 0.375 seconds of the clip,
    // so its one second lasts through both.
    studio.source.pitch = 1.5f;
    studio.source.volume = 0.5f;
    const Heard changed = studio.Listen();
    EXPECT_NEAR(changed.hertz, 600, 6);
    EXPECT_NEAR(changed.loudness / plain.loudness, 0.5, 0.02);
}

TEST(Audio, OneShotsOverlapWherePlayRestarts) {
    Studio studio(AudioMode::LOOPBACK);
    studio.source.clip = Tone(400);
    studio.source.Play();
    // Must replace the first playback; two at once would double the loudness used as the yardstick
    // below.
    studio.source.Play();
    const double single = studio.Listen().loudness;
    studio.source.Stop();
    studio.source.PlayOneShot(Tone(400));
    // Both start together and have the same pitch, so their waves add up: 1 + 0.5.
    studio.source.PlayOneShot(Tone(400), 0.5f);
    EXPECT_NEAR(studio.Listen().loudness / single, 1.5, 0.03);
}

TEST(Audio, TheMixerDampensAndMutes) {
    Studio studio(AudioMode::LOOPBACK);
    AudioMixer& mixer = AudioMixer::Current();
    // The farm group sits under sfx, so it is subject to the volume of both. The damp snapshot
    // lowers it by 6 decibels, a factor of about 0.5, and also takes down high tones, which the
    // 9000 Hz check hears.
    mixer.Define({{"sfx", "", "sfxVolume"}, {"farm", "sfx"}}, {{"plain"}, {"damp", {{"farm", -6, 0.1f}}}});
    studio.source.group = "farm";
    studio.source.loop = true;
    const auto loudness = [&](int hertz, const char* snapshot) {
        // The transition of 0.03 seconds is over within the 0.05 that Listen waits before it
        // records.
        mixer.TransitionTo(snapshot, 0.03);
        studio.source.clip = Tone(hertz);
        studio.source.Play();
        return studio.Listen().loudness;
    };

    EXPECT_NEAR(loudness(200, "damp") / loudness(200, "plain"), 0.5, 0.02);
    EXPECT_LT(loudness(9000, "damp") / loudness(9000, "plain"), 0.1);
    // Set on the parent group, yet heard on its child: -80 decibels is a factor of 1/10000.
    mixer.SetFloat("sfxVolume", -80);
    EXPECT_LT(loudness(200, "plain"), 1e-4);
}

TEST(Audio, StreamedMusicLoopsPastItsEnd) {
    Studio studio(AudioMode::LOOPBACK);
    studio.source.clip = AudioClip("music/house_video");
    studio.source.loop = true;
    studio.source.Play();
    // One second past the end, where only a stream that has begun again still sounds.
    studio.scene.Wait(studio.source.clip.Length() + 1);
    EXPECT_GT(studio.Listen().loudness, 0.005);
}

TEST(Audio, SoundsTakeTheSameTimeWithAndWithoutADevice) {
    for (const AudioMode mode : {AudioMode::SILENT, AudioMode::LOOPBACK}) {
        for (const AudioClip clip : {Tone(400), AudioClip("sfx/sell"), AudioClip("music/house_video")}) {
            SCOPED_TRACE(std::string(clip.Id()) + (mode == AudioMode::SILENT ? ", silent" : ""));
            Studio studio(mode);
            studio.source.clip = clip;
            // At double pitch a clip lasts half its length, so the one second tone ends after 0.5
            // seconds.
            studio.source.pitch = 2;
            studio.source.Play();
            studio.scene.engine.EnterBackground();
            // Three seconds in the background would be enough to finish the tone. They must not
            // count, with a device or without.
            AudioOutput::Current().Update(3);
            studio.scene.engine.EnterForeground();

            // Checks on both sides of the end: 0.05 seconds before it and 0.05 after it.
            studio.scene.Wait(clip.Length() / 2 - 0.05);
            EXPECT_TRUE(studio.source.IsPlaying());
            studio.scene.Wait(0.1);
            EXPECT_FALSE(studio.source.IsPlaying());
        }
    }
}

TEST(Audio, ALoopEndsWithItsObjectAndAMissingClipIsReportedOnce) {
    Studio studio(AudioMode::LOOPBACK);
    studio.source.clip = Tone(400);
    studio.source.loop = true;
    studio.source.Play();
    studio.source.Object().SetActive(false);
    // An inactive object silences its source and also keeps a new Play from starting.
    studio.source.Play();
    EXPECT_FALSE(studio.source.IsPlaying());

    studio.source.Object().SetActive(true);
    studio.source.Play();
    studio.source.PlayOneShot(AudioClip("sfx/none"));
    studio.source.PlayOneShot(AudioClip("sfx/none"));
    studio.source.Object().Destroy();
    // The source is gone with its object by now; Listen uses only the device and the scene.
    EXPECT_LT(studio.Listen().loudness, 1e-4);
    EXPECT_THAT(studio.device.log.Errors(), testing::ElementsAre(testing::HasSubstr("sfx/none.ogg")));
}

}  // namespace
}  // namespace henvale
