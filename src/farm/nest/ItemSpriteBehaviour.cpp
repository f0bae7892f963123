/*
 * Puts the state of a hen or her egg on show through animators, particles and sound loops; the
 * caller decides the state and hands it over. The sleep and stress setters compare the new value
 * with the last one, so sounds and triggers go off on a change and not on each step. Stress leads
 * through SetStressProg to SetSmoking and on to the loops, while a separate flag mutes those loops
 * without touching the stress itself. Sleep, smoke and note particles are made on first use and
 * then kept for replay.
 */
#include "farm/nest/ItemSpriteBehaviour.h"

#include "core/records/Mutation.h"
#include "farm/nest/ChickenFinery.h"
#include "farm/play/PlayView.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Random.h"
#include "platform/graphics/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/TempMissionOverlay.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"
#include "ui/effects/TransformBounce.h"
#include "ui/sprites/ColoredSpriteBehaviour.h"

namespace henvale {
namespace {

constexpr int TAP_ANIMATION_COUNT = 3;
constexpr float TAP_SOUND_COOLDOWN_SECONDS = 0.1f;
constexpr float HATCH_STAGES = 5;
constexpr int SLEEP_LAYER = 1;

/// Above this stress she smokes.
constexpr float SMOKING_STRESS = 0.5f;
// A golden roast has a loop of its own, and the other two step back for it.
constexpr float GOLDEN_FLY_VOLUME = 0.1f;
constexpr float GOLDEN_STRESS_VOLUME = 0.2f;

Color FeatherColorOf(const HSVColor& col) {
    constexpr float FULL_HUE = 360;
    constexpr float FULL_SATURATION = 1024;
    // A backup colour with any opacity wins over the computed one. Otherwise a hue of 180 becomes
    // 0.5, and a saturation of 512 also 0.5.
    if (col.backupColor.a > 0) return col.backupColor;
    return Color::FromHsv(col.HUE / FULL_HUE, col.saturation / FULL_SATURATION, col.value);
}

void ColorParticlesOf(const SceneObject& object, Color color) {
    for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>(Include::INACTIVE)) {
        EffectController::SetParticleSystemStartColor(system, color);
    }
}

/// Triggers wait for an animator that is not shown, and would play long after their cause.
void TriggerIfShown(Animator& animator, std::string_view trigger) {
    if (animator.IsActiveAndEnabled()) animator.SetTrigger(trigger);
}

bool IsFarmInView() {
    return !PlayView::playViewHidden && PlayView::IsInPlainView();
}

}  // namespace

void ItemSpriteBehaviour::Start() {
    // The sound waits for Start, so the nest can still clear spawnSound after making the sprite.
    PlaySound(spawnSound);
}

// Hiding her room silences her, but she stays as stressed as she was.
void ItemSpriteBehaviour::OnEnable() {
    if (smoking && !_stressSoundStopped) PlayStressLoop();
}

void ItemSpriteBehaviour::SetPlaying(Handle<ParticleSystem>& particles, const Template& recipe, bool play) {
    // Made on the first play only; stopping something that never played makes nothing.
    if (play && !particles && recipe) particles = Instantiate(recipe, &Object()).Get<ParticleSystem>();
    if (!particles) return;
    for (auto* system : particles->Object().GetAllInChildren<ParticleSystem>(Include::INACTIVE)) {
        // Systems in an object that is hidden and shown again follow this setting, so a stopped
        // effect does not come back by itself.
        system->settings.playOnEnable = play;
    }
    if (play) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

// Colour

void ItemSpriteBehaviour::SetType(const ChickData& type) {
    SetHSVColor(type.hsvColor);
    finery->ShowShimmer(type.shimmeringType);
}

void ItemSpriteBehaviour::SetHSVColor(const HSVColor& col) {
    chickenHSVColor = col;
    SetFeatherParticleColors(col);
    // Inactive children count too, so whichever of egg and hen is hidden takes the colour as well.
    for (auto* colored : Object().GetAllInChildren<ColoredSpriteBehaviour>(Include::INACTIVE))
        colored->SetHSVColor(col);
}

void ItemSpriteBehaviour::SetFeatherParticleColors(const HSVColor& col) {
    const Color color = FeatherColorOf(col);
    for (const Handle<SceneObject>& burst : layEggParticlePool) ColorParticlesOf(*burst, color);
    tapFeathers->SetStartColor(color);
}

void ItemSpriteBehaviour::SetHSVColorValueWithMultiplier(float multiplier) {
    for (auto* colored : Object().GetAllInChildren<ColoredSpriteBehaviour>(Include::INACTIVE)) {
        // Scales the value that is there now, so calls add up: 0.8 halved twice is 0.2.
        // chickenHSVColor keeps the unscaled colour.
        colored->ChangeColorValue(colored->GetHSVColor().value * multiplier);
    }
}

void ItemSpriteBehaviour::ShowMutations(const std::vector<Mutation>& mutations) {
    finery->ShowMutations(mutations);
    chickAnim->SetBool("Mutated", !mutations.empty());
}

void ItemSpriteBehaviour::SetSortingLayer(std::string_view layerName) {
    Object().SetSortingLayer(layerName);
}

void ItemSpriteBehaviour::SpawnInChickenColor(const Template& particles, std::string_view layerName) {
    EffectController* effects = EffectController::Instance();
    if (!effects || !particles) return;
    const SceneObject* spawned = effects->SpawnParticles(particles, Object().WorldPosition(), layerName);
    if (spawned) ChangeAllParticleSystemStartingColorsSameAsChicken(*spawned);
}

void ItemSpriteBehaviour::ChangeAllParticleSystemStartingColorsSameAsChicken(const SceneObject& particles) const {
    if (chickenHSVColor) ColorParticlesOf(particles, chickenHSVColor->backupColor);
}

// The egg

void ItemSpriteBehaviour::SetEggState(bool state) {
    chickAnim->Object().SetActive(!state);
    eggAnim->Object().SetActive(state);
}

void ItemSpriteBehaviour::DropIntoNest() {
    TriggerIfShown(*eggAnim, "Drop");
}

void ItemSpriteBehaviour::SetHatchProg(float prog) {
    // With 5 stages, a progress of 0.4 gives a hatchState of 2.
    eggAnim->SetFloat("hatchState", prog * HATCH_STAGES);
}

void ItemSpriteBehaviour::OnTappedEgg() {
    if (!Object().IsActive()) return;
    eggAnim->SetTrigger("Tap");
    bounce->BounceOnce();
    PlaySound(eggTapSound ? eggTapSound : tapSound);
}

void ItemSpriteBehaviour::OnHatch(bool disableEffects) {
    TriggerIfShown(*chickAnim, "Hatch");
    // Past this line come only the effects; the animation above is triggered even without them.
    if (disableEffects || PlayView::playViewHidden) return;
    SpawnInChickenColor(hatchParticles, {});
    PlaySound(hatchSound);
}

// Taps, laying and sleep

void ItemSpriteBehaviour::OnTapStart(bool disableTapSound, bool skipAnimation) {
    // A tap with sound within 0.1 seconds of the last one is dropped whole, animation included.
    // Silent taps skip this test and leave the cooldown alone.
    if (!disableTapSound && _tapSoundOnCooldown.IsRunning()) return;
    if (!chickAnim->IsActiveAndEnabled()) return;

    if (!skipAnimation) {
        chickAnim->SetInteger("TapIndex", Decor::Range(0, TAP_ANIMATION_COUNT));
        chickAnim->SetTrigger("Tap");
        chickAnim->SetBool("Touched", true);
        bounce->BounceOnce();
    }
    if (!disableTapSound && tapSound) {
        PlaySound(tapSound);
        tapFeathers->Emit(1);
        _tapSoundOnCooldown.Restart(TAP_SOUND_COOLDOWN_SECONDS);
    }
}

void ItemSpriteBehaviour::OnTapEnd(bool managerTap) {
    if (!managerTap) chickAnim->SetBool("Touched", false);
}

void ItemSpriteBehaviour::OnLayEgg(bool disableEffects) {
    if (disableEffects || !(TempMissionOverlay::isAnyMissionOverlayOpen || IsFarmInView())) return;
    TriggerIfShown(*chickAnim, "Lay");
    PlaySound(layEggSound);
    if (layEggParticlePool.empty()) return;
    // Takes the bursts in turn, so that one still in the air is left alone for as long as the pool
    // allows. With three of them, index 2 is followed by 0.
    _layEggParticleIndex = (_layEggParticleIndex + 1) % Count(layEggParticlePool);
    EffectController::SpawnPooledParticleObject(*layEggParticlePool[_layEggParticleIndex], Object().WorldPosition());
}

void ItemSpriteBehaviour::SetSleepProg(float prog) {
    // The old value tells a change from a repeat. Waking in three steps goes from 1 to 0.67 and
    // 0.33, each a Stir, then to 0 for WakeUp; a further 0 stops at the check on the old value.
    const float before = std::exchange(_sleepProg, prog);
    chickAnim->SetLayerWeight(SLEEP_LAYER, prog);
    if (prog >= 1) {
        if (before < 1) TriggerIfShown(*chickAnim, "Sleep");
        SetPlaying(_sleep, sleepParticles, true);
        return;
    }
    if (prog <= 0) SetPlaying(_sleep, sleepParticles, false);
    if (before <= 0 || !chickAnim->IsActiveAndEnabled()) return;
    chickAnim->SetTrigger(prog <= 0 ? "WakeUp" : "Stir");
    PlaySound(prog <= 0 ? wakeSound : stirSound);
}

void ItemSpriteBehaviour::PlayRelaxedParticles(bool play) {
    SetPlaying(_notes, musicalNoteParticles, play);
}

// Stress

void ItemSpriteBehaviour::SetStressProg(float prog, bool turningIntoGoldenRoast) {
    if (prog == 0 && _stress == 0 && !smoking && !turningIntoGoldenRoast) return;  // Most hens, most of the time.
    _stress = prog;
    chickAnim->SetFloat("StressLevel", prog);

    // Must be set before SetSmoking below, because PlayStressLoop picks its loop by it.
    _turningIntoGoldenRoast = turningIntoGoldenRoast;
    if (turningIntoGoldenRoast) flySoundLoop->volume = GOLDEN_FLY_VOLUME;
    // The curve starts where the smoke does: a stress of 0.8 is read at 0.3.
    stressSoundLoop->volume =
        turningIntoGoldenRoast ? GOLDEN_STRESS_VOLUME : volumeCurve.Evaluate(prog - SMOKING_STRESS);

    if (const bool smokes = prog > SMOKING_STRESS; smokes != smoking) SetSmoking(smokes);
}

void ItemSpriteBehaviour::SetSmoking(bool state) {
    smoking = state;
    // A new start or end of smoking cancels the mute; if the farm is still hidden, the nest's next
    // pass mutes her again.
    _stressSoundStopped = false;
    SetPlaying(_smoke, smokeParticles, state);
    if (state) {
        PlayStressLoop();
    } else {
        StopStressLoops();
    }
}

void ItemSpriteBehaviour::PlayStressLoop() {
    if (_turningIntoGoldenRoast) {
        goldenRoastStressSoundLoop->Play();
    } else {
        stressSoundLoop->Play();
        goldenRoastStressSoundLoop->Stop();
    }
}

void ItemSpriteBehaviour::StopStressLoops() {
    stressSoundLoop->Stop();
    goldenRoastStressSoundLoop->Stop();
}

void ItemSpriteBehaviour::StopStressSound() {
    // A calm hen is not marked as muted, so ResumeStressSound cannot start the loops for her.
    if (!smoking || _stressSoundStopped) return;
    _stressSoundStopped = true;
    StopStressLoops();
}

void ItemSpriteBehaviour::ResumeStressSound() {
    // The exchange lets the nest call this on each pass without starting the loop over.
    if (std::exchange(_stressSoundStopped, false)) PlayStressLoop();
}

void ItemSpriteBehaviour::SetFlying(bool state) {
    SetChickState(true);
    chickAnim->SetBool("Fly", state);
    if (state) {
        // Full volume again, as SetStressProg may have turned this loop down for a golden roast.
        flySoundLoop->volume = 1;
        flySoundLoop->Play();
    } else {
        flySoundLoop->Stop();
    }
}

void ItemSpriteBehaviour::ActivateChickenReadyToGoBoomParticles(bool activate) {
    // The sound plays only when the particles go from hidden to shown, so repeated calls stay
    // silent.
    if (activate && !readyToGoBoomParticleObject->IsActiveSelf()) PlaySound(readyToGoBoomSoundEffect);
    readyToGoBoomParticleObject->SetActive(activate);
}

void ItemSpriteBehaviour::OnExplode(bool quietExplosionSound) {
    // The sound does not depend on whether the hen is shown; the burst below does.
    if (EffectController* effects = EffectController::Instance()) effects->PlayChickenExplosionSFX(quietExplosionSound);
    // The nests of all rooms stand in the same places, so only a hen that is seen may burst.
    if (Object().IsActive()) SpawnInChickenColor(explosionParticles, chickSpriteRenderer->Object().SortingLayer());
    StopStressLoops();
}

}  // namespace henvale
