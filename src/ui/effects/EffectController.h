#pragma once

#include <string_view>

#include "core/data/AudioEventData.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"

namespace henvale {

class Image;
class ParticleSystem;
class TrailRendererColorChanger;
struct MoneyValue;

/// The feedback that every screen calls for: particles, flashes, pop-up texts, small sounds, the finger trail, glows.
class EffectController final : public Component, public SingleInstance<EffectController> {
public:
    static constexpr Color COLOR_GOLDEN{0.812f, 0.799f, 0.231f, 1};
    static constexpr Color COLOR_GOLDEN_LIGHT_BROWN{0.788f, 0.78f, 0.459f, 1};

    Handle<SceneObject> screenFlashOverlay;
    Template touchTrails;
    Template smallToLargeText;
    Template maskedGlow;
    Template moneyDemoParticle;
    Template coinParticles;
    AudioClip smallToLargeTextSound;
    AudioClip moneyDemoSound;
    AudioClip upgradeBuySound;
    AudioClip noMoneySound;
    AudioClip abilityGainedSound;
    AudioClip explosion;
    AudioClip chickBakaak;
    AudioClip coinSound;

    static EffectController* Instance() { return FindInstance(); }

    // Particles. Their templates end themselves. An empty sorting layer leaves the template's own.
    /// At `anchor`, among the dialogs. Null when the template has no particle system.
    SceneObject* SpawnParticles(const Template& particles, const SceneObject& anchor,
                                std::string_view sortingLayer = {}, bool setChildrenToo = false);
    /// Makes nothing, and gives null, for a point off the screen.
    SceneObject* SpawnParticles(const Template& particles, Vec2 worldPoint, std::string_view sortingLayer = {});
    /// The particles of the currency that `value` is in, at `anchor`.
    void SpawnCurrencyParticles(const MoneyValue& value, const SceneObject& anchor);
    void SpawnParticleToTouchPos(const Template& particles);
    static void SpawnPooledParticleObject(SceneObject& pooled, Vec2 worldPoint, std::string_view sortingLayer = {});
    static void SetParticleSystemStartColor(ParticleSystem* system, Color color);
    /// The edges count as on it.
    static bool IsOnScreen(Vec2 worldPoint);
    /// The world point of the latest finger; the centre when that is off the screen.
    static Vec2 GetTouchPosition();

    // Feedback
    void BuyEffect();
    /// `pitch` from 0 to 1, rising with the level bought.
    void UpgradeEffect(float pitch);
    void NoMoneyEffect();
    void PlayDailyRewardSoundEffect();
    void PlayAbilityGainedSoundEffect();
    void SoftMoneyRewardEffect(int numberOfSounds = 11);
    void PlaySoundLoop(const AudioClip& clip, int howManyTimes, float playInterval, float randomizeIntervalRange,
                       float volume, float pitchVariance);
    /// At most one is heard in a tenth of a second.
    void PlayChickenExplosionSFX(bool quietExplosionSound);
    void FlashScreen();
    void SmallToLargeTextEffect(std::string_view textMessage);

    // The finger trail
    void SetTouchTrailsEnabled(bool enabled);
    void OnTemporaryProfitBoostActive() { MakeTouchTrailGolden(); }
    void OnTemporaryProfitBoostInactive() { ResetTouchTrailColors(); }
    void MakeTouchTrailGolden();
    void ResetTouchTrailColors();
    void SetFirstTouchTrailColorKey(Color color);

    // The sheen that draws the eye to a button
    void SetMaskedGlow(Image* image, bool on);
    void StartMaskedGlow(Image* image);
    void EndMaskedGlow(Image* image);

private:
    void Awake() override;

    Routine SoundLoop(AudioClip clip, int howManyTimes, float shortestWait, float longestWait, float volume,
                      float pitchVariance);
    SceneObject& TouchTrailsInstance();
    TrailRendererColorChanger* TrailColors();

    Handle<SceneObject> _touchTrailsInstance;
    Cooldown chickenExplosionSFXOnCooldown;
    bool _isTouchTrailGolden = false;
};

}  // namespace henvale
