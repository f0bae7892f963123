/*
 * Creates and plays the short-lived feedback of the game. Particle effects go through the two
 * SpawnParticles overloads: one takes an anchor and puts its copy among the views, the other takes
 * a world point and drops anything off the screen. Sounds go through AudioController and are
 * skipped when there is none. The finger trail is made on first use and kept, with a flag that
 * remembers whether it is golden, while a masked glow lives on as a child of its image and is
 * switched on and off.
 */
#include "ui/effects/EffectController.h"

#include <utility>

#include "core/data/CurrencyData.h"
#include "core/records/MoneyValue.h"
#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/Image.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/AnimateTextSmallToLarge.h"
#include "ui/effects/ImageMaskedGlow.h"
#include "ui/effects/TrailRendererColorChanger.h"
#include "ui/views/ViewManager.h"

namespace henvale {

namespace {

constexpr float UPGRADE_LOWEST_PITCH = 0.7f;
constexpr float UPGRADE_PITCH_RANGE = 0.4f;
constexpr float COIN_INTERVAL = 0.03f;
constexpr float COIN_INTERVAL_SPREAD = 0.01f;
constexpr float COIN_PITCH_SPREAD = 0.02f;
constexpr float SHORTEST_LOOP_WAIT = 0.01f;
constexpr double EXPLOSION_LOCKOUT = 0.1;
constexpr float QUIET_EXPLOSION_VOLUME = 0.2f;
constexpr float LOUD_EXPLOSION_VOLUME = 0.7f;
constexpr float POP_UP_FONT_SIZE = 90;

void Play(const AudioClip& clip) {
    if (AudioController* audio = AudioController::Instance()) audio->PlayGUISound(clip);
}

void PlayOver(const AudioClip& clip, float volume, float pitch = 1) {
    if (AudioController* audio = AudioController::Instance()) audio->PlayGUISound(clip, volume, pitch, false);
}

void ApplySortingLayer(SceneObject& object, std::string_view sortingLayer) {
    if (!sortingLayer.empty()) object.SetSortingLayer(sortingLayer);
}

void MoveAmongViews(SceneObject& object) {
    if (const ViewManager* views = ViewManager::Instance()) object.SetParent(&views->Object());
    // Reset after the change of parent, which can alter the scale. Without a ViewManager the
    // object keeps its parent and only the scale is set.
    object.scale = {1, 1};
}

}  // namespace

void EffectController::Awake() {
    ClaimInstance();
    screenFlashOverlay->SetActive(false);
}

SceneObject* EffectController::SpawnParticles(const Template& particles, const SceneObject& anchor,
                                              std::string_view sortingLayer, bool setChildrenToo) {
    if (!particles) return nullptr;
    SceneObject& copy = InstantiateAt(particles, anchor.WorldPosition());
    MoveAmongViews(copy);
    if (setChildrenToo) {
        for (const ParticleSystem* system : copy.GetAllInChildren<ParticleSystem>()) {
            // The search also returns the copy's own system, which has been moved already. The
            // others leave the copy and become children of the view manager's object too.
            if (&system->Object() != &copy) MoveAmongViews(system->Object());
        }
    }
    ApplySortingLayer(copy, sortingLayer);
    // Null tells the caller that there is no particle system to work with; the copy itself stays
    // in the scene.
    return copy.Get<ParticleSystem>() ? &copy : nullptr;
}

SceneObject* EffectController::SpawnParticles(const Template& particles, Vec2 worldPoint,
                                              std::string_view sortingLayer) {
    if (!particles || !IsOnScreen(worldPoint)) return nullptr;
    SceneObject& copy = InstantiateAt(particles, worldPoint);
    ApplySortingLayer(copy, sortingLayer);
    return &copy;
}

void EffectController::SpawnCurrencyParticles(const MoneyValue& value, const SceneObject& anchor) {
    // A currency without a particle template simply shows nothing.
    if (const Template* particles = Templates::Find(value.GetCurrencyData().screenSpaceParticle)) {
        SpawnParticles(*particles, anchor);
    }
}

void EffectController::SpawnParticleToTouchPos(const Template& particles) {
    SpawnParticles(particles, GetTouchPosition());
}

void EffectController::SpawnPooledParticleObject(SceneObject& pooled, Vec2 worldPoint, std::string_view sortingLayer) {
    // Off the screen the pooled object is left as it was, neither moved nor restarted.
    if (!IsOnScreen(worldPoint)) return;
    pooled.SetWorldPosition(worldPoint);
    ApplySortingLayer(pooled, sortingLayer);
    if (auto* system = pooled.Get<ParticleSystem>()) {
        // Switching it off clears it, and lets one that plays by itself start afresh.
        pooled.SetActive(false);
        pooled.SetActive(true);
        if (!system->settings.playOnEnable) system->Play();
    }
}

void EffectController::SetParticleSystemStartColor(ParticleSystem* system, Color color) {
    if (system) system->SetStartColor(color);
}

bool EffectController::IsOnScreen(Vec2 worldPoint) {
    const Vec2 point = Camera::WorldToScreen(worldPoint);
    const Vec2 size = Screen::Size();
    return point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
}

Vec2 EffectController::GetTouchPosition() {
    const int fingers = Input::TouchCount();
    // The finger with the highest index counts. With none down, as after a release, the last
    // pointer position stands in.
    const Vec2 point = fingers > 0 ? Input::TouchPosition(fingers - 1) : Input::LastPointerPosition();
    const Rect screen{{}, Screen::Size()};
    // The centre replaces a point off the screen, which SpawnParticles would otherwise drop
    // without a trace.
    return Camera::ScreenToWorld(screen.Contains(point) ? point : screen.Centre());
}

void EffectController::BuyEffect() {
    SpawnParticleToTouchPos(moneyDemoParticle);
    Play(moneyDemoSound);
}

void EffectController::UpgradeEffect(float pitch) {
    SpawnParticleToTouchPos(moneyDemoParticle);
    // A pitch argument of 0 plays at 0.7, 0.5 at 0.9 and 1 at 1.1.
    PlayOver(upgradeBuySound, 1, UPGRADE_LOWEST_PITCH + UPGRADE_PITCH_RANGE * pitch);
}

void EffectController::NoMoneyEffect() {
    Play(noMoneySound);
}

void EffectController::PlayDailyRewardSoundEffect() {
    Play(moneyDemoSound);
}

void EffectController::PlayAbilityGainedSoundEffect() {
    Play(abilityGainedSound);
}

void EffectController::SoftMoneyRewardEffect(int numberOfSounds) {
    SpawnParticleToTouchPos(coinParticles);
    // Waits lie between 0.02 and 0.04 seconds and pitches between 0.98 and 1.02, so the default 11
    // sounds start within about 0.2 to 0.4 seconds.
    PlaySoundLoop(coinSound, numberOfSounds, COIN_INTERVAL, COIN_INTERVAL_SPREAD, 1, COIN_PITCH_SPREAD);
}

void EffectController::PlaySoundLoop(const AudioClip& clip, int howManyTimes, float playInterval,
                                     float randomizeIntervalRange, float volume, float pitchVariance) {
    float shortestWait = playInterval - randomizeIntervalRange;
    // A spread as wide as the interval would allow a wait of zero or less. With an interval and
    // spread of 0.05 the shortest wait becomes 0.01, while the longest stays 0.1.
    if (shortestWait <= 0) {
        Log::Warning("randomizeIntervalRange >= interval. Please use a lower value for randomizeIntervalRange.");
        shortestWait = SHORTEST_LOOP_WAIT;
    }
    StartRoutine(
        SoundLoop(clip, howManyTimes, shortestWait, playInterval + randomizeIntervalRange, volume, pitchVariance));
}

// The clip is taken by value because the routine runs on after PlaySoundLoop has returned, when a
// reference to the caller's clip might no longer hold. A count of zero or less plays nothing.
Routine EffectController::SoundLoop(AudioClip clip, int howManyTimes, float shortestWait, float longestWait,
                                    float volume, float pitchVariance) {
    for (int i = 0; i < howManyTimes; ++i) {
        PlayOver(clip, volume, Decor::Range(1 - pitchVariance, 1 + pitchVariance));
        co_await Seconds(Decor::Range(shortestWait, longestWait));
    }
}

void EffectController::PlayChickenExplosionSFX(bool quietExplosionSound) {
    // Quiet and loud explosions share this cooldown, so a quiet one also silences a loud one that
    // follows within 0.1 seconds. A refused call drops both clips.
    if (!chickenExplosionSFXOnCooldown.TryStart(EXPLOSION_LOCKOUT)) return;
    if (quietExplosionSound) {
        PlayOver(explosion, QUIET_EXPLOSION_VOLUME);
        PlayOver(chickBakaak, QUIET_EXPLOSION_VOLUME);
    } else {
        PlayOver(explosion, LOUD_EXPLOSION_VOLUME);
        Play(chickBakaak);
    }
}

void EffectController::FlashScreen() {
    // Awake switched the overlay off, so it has to be on before its animator gets the trigger.
    screenFlashOverlay->SetActive(true);
    screenFlashOverlay->SetAsLastSibling();
    if (auto* animator = screenFlashOverlay->Get<Animator>()) animator->SetTrigger("Flash");
}

void EffectController::SmallToLargeTextEffect(std::string_view textMessage) {
    if (!smallToLargeText) return;
    if (auto* text = Instantiate(smallToLargeText).Get<AnimateTextSmallToLarge>()) {
        // Has to be set before the text's first Update, which is where the clip is played.
        text->soundClipToStartWith = smallToLargeTextSound;
        text->StartTextEffect(textMessage, POP_UP_FONT_SIZE);
    }
}

// Makes the trail on the first call and hands back the same object from then on. It starts
// switched off, so changing its colours early does not make it appear; only SetTouchTrailsEnabled
// does.
SceneObject& EffectController::TouchTrailsInstance() {
    if (!_touchTrailsInstance) {
        _touchTrailsInstance = Instantiate(touchTrails);
        _touchTrailsInstance->SetActive(false);
    }
    return *_touchTrailsInstance;
}

TrailRendererColorChanger* EffectController::TrailColors() {
    return TouchTrailsInstance().Get<TrailRendererColorChanger>();
}

void EffectController::SetTouchTrailsEnabled(bool enabled) {
    TouchTrailsInstance().SetActive(enabled);
}

void EffectController::MakeTouchTrailGolden() {
    if (_isTouchTrailGolden) return;
    if (TrailRendererColorChanger* colors = TrailColors()) {
        colors->SetColorKey(COLOR_GOLDEN, 0);
        colors->SetColorKey(COLOR_GOLDEN_LIGHT_BROWN, 1);
        // Raised only once the colours are really set, so a call that found no colour changer can
        // be repeated.
        _isTouchTrailGolden = true;
    }
}

void EffectController::ResetTouchTrailColors() {
    // Clears the flag and reads its old value in one step; a trail that was not golden is left
    // alone.
    if (!std::exchange(_isTouchTrailGolden, false)) return;
    if (TrailRendererColorChanger* colors = TrailColors()) colors->ResetToOriginalColors();
}

// Does not touch the golden flag, so ResetTouchTrailColors undoes this key only if the trail was
// also made golden.
void EffectController::SetFirstTouchTrailColorKey(Color color) {
    if (TrailRendererColorChanger* colors = TrailColors()) colors->SetColorKey(color, 0);
}

void EffectController::SetMaskedGlow(Image* image, bool on) {
    if (on) {
        StartMaskedGlow(image);
    } else {
        EndMaskedGlow(image);
    }
}

void EffectController::StartMaskedGlow(Image* image) {
    if (!image) return Log::Error("masked glow image is undefined");
    // Inactive children are searched as well, so a glow that was switched off is found and used
    // again instead of a second one being added to the image.
    auto* glow = image->Object().GetInChildren<ImageMaskedGlow>(Include::INACTIVE);
    if (!glow) glow = Instantiate(maskedGlow, &image->Object()).Get<ImageMaskedGlow>();
    glow->SetMaskedGlow(*image);
    glow->SetGlowActive(true);
}

// Accepts a null image or one that never glowed, so callers may end a glow without knowing whether
// it was started. The glow object stays on the image for the next start.
void EffectController::EndMaskedGlow(Image* image) {
    if (!image) return;
    if (auto* glow = image->Object().GetInChildren<ImageMaskedGlow>(Include::INACTIVE)) glow->SetGlowActive(false);
}

}  // namespace henvale
