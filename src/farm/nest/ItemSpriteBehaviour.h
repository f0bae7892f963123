#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/ChickData.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"

namespace henvale {

class Animator;
class AudioSource;
class ChickenFinery;
class Image;
class ParticleSystem;
class TransformBounce;
struct AudioEventData;
struct Mutation;

/// One hen or her egg: turns what her nest tells her into animation, particles and sound. The object's origin is the
/// bottom centre of her body; seated, she is about 150 units each way.
class ItemSpriteBehaviour final : public Component {
public:
    /// Exactly one of their two objects is shown.
    Handle<Animator> chickAnim;
    Handle<Animator> eggAnim;
    Handle<Image> chickSpriteRenderer;
    Handle<TransformBounce> bounce;
    Handle<ChickenFinery> finery;

    Template hatchParticles;
    Template sleepParticles;
    Template smokeParticles;
    Template explosionParticles;
    Template musicalNoteParticles;
    /// Feather bursts, used in turn.
    std::vector<Handle<SceneObject>> layEggParticlePool;
    Handle<ParticleSystem> tapFeathers;
    Handle<SceneObject> profitBoostParticleObject;
    Handle<SceneObject> readyToGoBoomParticleObject;

    const AudioEventData* tapSound = nullptr;
    const AudioEventData* spawnSound = nullptr;
    const AudioEventData* layEggSound = nullptr;
    const AudioEventData* readyToGoBoomSoundEffect = nullptr;
    const AudioEventData* eggTapSound = nullptr;
    const AudioEventData* hatchSound = nullptr;
    const AudioEventData* stirSound = nullptr;
    const AudioEventData* wakeSound = nullptr;
    Handle<AudioSource> stressSoundLoop;
    Handle<AudioSource> flySoundLoop;
    Handle<AudioSource> goldenRoastStressSoundLoop;
    /// The stress loop's volume by the stress above the point where she starts to smoke.
    Curve volumeCurve;

    /// Her colour and, for a precious one, its shimmer.
    void SetType(const ChickData& type);
    void SetHSVColor(const HSVColor& col);
    /// Sets the brightness to a share of her own colour's.
    void SetHSVColorValueWithMultiplier(float multiplier);
    void ShowMutations(const std::vector<Mutation>& mutations);
    void SetSortingLayer(std::string_view layerName);

    void SetEggState(bool state);
    void SetChickState(bool state) { SetEggState(!state); }
    void DropIntoNest();
    void SetHatchProg(float prog);
    void OnTappedEgg();
    void OnHatch(bool disableEffects);

    /// A tap with sound is dropped altogether while the last one's cluck is cooling down.
    void OnTapStart(bool disableTapSound, bool skipAnimation);
    void OnTapEnd(bool managerTap);
    void OnLayEgg(bool disableEffects);
    /// 1 is asleep, 0 is awake, and between them she stirs.
    void SetSleepProg(float prog);
    void PlayRelaxedParticles(bool play);

    void SetStressProg(float prog, bool turningIntoGoldenRoast);
    void SetSmoking(bool state);
    bool IsSmoking() const { return smoking; }
    void StopStressSound();
    void ResumeStressSound();
    void SetFlying(bool state);
    void ActivateChickenReadyToGoBoomParticles(bool activate);
    void OnExplode(bool quietExplosionSound);

private:
    void OnEnable() override;
    void Start() override;

    /// For a looping effect, which is made on first use and comes back when the hen is shown again.
    void SetPlaying(Handle<ParticleSystem>& particles, const Template& recipe, bool play);
    void PlayStressLoop();
    void StopStressLoops();
    void SetFeatherParticleColors(const HSVColor& col);
    void SpawnInChickenColor(const Template& particles, std::string_view layerName);
    void ChangeAllParticleSystemStartingColorsSameAsChicken(const SceneObject& particles) const;

    std::optional<HSVColor> chickenHSVColor;
    Handle<ParticleSystem> _sleep;
    Handle<ParticleSystem> _smoke;
    Handle<ParticleSystem> _notes;
    Cooldown _tapSoundOnCooldown;
    float _stress = 0;
    float _sleepProg = 0;
    int _layEggParticleIndex = -1;
    bool smoking = false;
    bool _stressSoundStopped = false;
    bool _turningIntoGoldenRoast = false;
};

}  // namespace henvale
