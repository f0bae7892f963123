// A hen's stress, the hold that drives it up, and the explosion at the top.
#include <string>

#include "core/data/ChickData.h"
#include "core/records/ItemSlot.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/play/PlayView.h"
#include "farm/specials/RoomSpecialManager.h"
#include "platform/graphics/Image.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/LoadBar.h"

namespace henvale {
namespace {

/// After this long without a tap she calms down fast.
constexpr float CALM_DOWN_DELAY_SECONDS = 1.5f;

// How long a finger must stay before the ramp starts, and how long the ramp is.
constexpr float explodeOnHoldStartDelaySec = 1.3f;
constexpr float explodeOnHoldExplodeDelaySec = 1.3f;
constexpr float explodeOnHoldStartDelaySecForChickenGoBoomMission = 0.1f;
constexpr float explodeOnHoldExplodeDelaySecForChickenGoBoomMission = 0.1f;
/// The ramp aims past full stress, so that it is sure to get there.
constexpr float RAMP_END_STRESS = 1.1f;
constexpr float RAMP_SOUND_COOLDOWN_SECONDS = 0.1f;

/// The stress bar turns red between these.
constexpr float ALARM_FROM_STRESS = 0.4f;
constexpr float ALARM_FULL_STRESS = 0.8f;

}  // namespace

// Takes off one step's worth of stress, except while the hold ramp is on, because the ramp sets
// the stress itself. The clamp runs in both cases, so a ramp value above 1 is cut to 1 here.
void ItemSlotBehaviour::DecayStress(ChickItem& chick) const {
    float& stress = chick.state.stressProgress;
    if (stress > 0 && !explodeOnHoldCounterStarted) {
        const float rate = TimeSinceLastTap() > CALM_DOWN_DELAY_SECONDS
                               ? ItemSlotCalculations::CalculateNoTapStressDecreaseAmount()
                               : ItemSlotCalculations::NORMAL_STRESS_DECREASE_FACTOR;
        stress -= rate * STEP_SECONDS;
    }
    stress = Clamp01(stress);
}

void ItemSlotBehaviour::ShowStress(float stress) {
    stressBar->SetProgress(stress);
    // Invisible up to 0.4 and opaque from 0.8; a stress of 0.6 gives (0.6 - 0.4) / 0.4 = 0.5.
    stressBarAlarm->color.a = Clamp01((stress - ALARM_FROM_STRESS) / (ALARM_FULL_STRESS - ALARM_FROM_STRESS));
    if (currentSprite) currentSprite->SetStressProg(stress, _turningToGoldenRoast);
}

// In a mission slot the hen is only marked as ready and does not explode here. Elsewhere she
// explodes if the play view allows it.
void ItemSlotBehaviour::OnFullStress() {
    if (isThisChickenGoBoomMissionSlot) {
        currentSprite->ActivateChickenReadyToGoBoomParticles(true);
        chickenGoBoomChickenReadyToExplode = true;
    } else if (const PlayView* playView = PlayView::Instance(); playView && playView->AllowChickenExplosions()) {
        // The golden guarantee is spent by this one explosion. While explosions are not allowed it
        // is left set for a later one.
        Explode(std::exchange(_nextRoastGuaranteeGolden, false), false);
    }
}

void ItemSlotBehaviour::ProcessExplodeOnHold(ChickItem& chick) {
    const bool goBoom = TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning;
    const float startDelay = goBoom ? explodeOnHoldStartDelaySecForChickenGoBoomMission : explodeOnHoldStartDelaySec;
    const float length = goBoom ? explodeOnHoldExplodeDelaySecForChickenGoBoomMission : explodeOnHoldExplodeDelaySec;
    const double now = Time::Now();
    const bool wasOn = explodeOnHoldCounterStarted;
    // A golden roast keeps the ramp on without a finger. Otherwise it needs the finger throughout,
    // but the start delay counts only until the ramp is on.
    const bool isOn = _turningToGoldenRoast || (touchDown && (wasOn || now - touchDownStartTime > startDelay));
    explodeOnHoldCounterStarted = isOn;

    if (isOn && !wasOn) {
        explodeOnHoldStartTime = now;
        // Kept for the whole ramp, because blending from the current stress at each call would
        // compound and bend the line.
        explodeOnHoldStartStress = chick.state.stressProgress;
        PlayExplodeOnHoldSFX();
        currentSprite->OnTapEnd(false);
    }
    // Told only when the state changes, not at each call.
    if (isOn != wasOn) currentSprite->SetFlying(isOn);
    if (isOn) {
        const float phase = static_cast<float>(now - explodeOnHoldStartTime) / length;
        chick.state.stressProgress = Lerp(explodeOnHoldStartStress, RAMP_END_STRESS, phase);
    }
}

void ItemSlotBehaviour::PlayExplodeOnHoldSFX() {
    if (EXPLODE_ON_HOLD_SFX_ON_COOLDOWN->TryStart(RAMP_SOUND_COOLDOWN_SECONDS)) PlaySound(explodeOnHoldStartSound);
}

// Only raises two flags: the first makes `ProcessExplodeOnHold` start the ramp without a touch,
// the second makes `OnFullStress` ask for a golden roast. A second call during the ramp does
// nothing.
void ItemSlotBehaviour::AbilityGoldenRoastEffect() {
    if (_turningToGoldenRoast) return;
    _turningToGoldenRoast = true;
    _nextRoastGuaranteeGolden = true;
}

// Turns the hen into a roast and empties the nest; without a hen it does nothing. The log entry
// and the roast need her type, so both come before the slot is cleared.
void ItemSlotBehaviour::Explode(bool guaranteeGoldenRoast, bool quietExplosionSound) {
    ChickItem* chick = Chick();
    if (!chick) return;
    const ChickData* type = chick->type;

    if (type) AnalyticsManager::LogChickenDeath(type->title, std::to_string(slotIndex));
    SetProcessing(false);
    exploded = true;
    explosionTime = Time::Now();
    chick->state.stressProgress = 0;
    if (PlayView* playView = PlayView::Instance(); playView && type) {
        playView->SpawnRoast(*type, Object(), roomIndex, "", guaranteeGoldenRoast);
    }

    ShowBars(false, false, false);
    if (currentSprite) currentSprite->OnExplode(quietExplosionSound);
    if (EffectController* effects = EffectController::Instance()) effects->FlashScreen();

    slot->SetItem(std::nullopt);
    // Dropped before the container's children are destroyed, so that later calls find no sprite
    // instead of an old one.
    currentSprite = nullptr;
    for (SceneObject* child : itemContainer->Children()) child->Destroy();

    if (RoomSpecialManager* specials = RoomSpecialManager::Instance()) specials->CheckLaboratorySpecialBlockedStatus();
    if (TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning) {
        ++*TempMissionOverlayChickensGoBoom::CHICKENS_GO_BOOM_COUNT;
        if (TempMissionOverlay* mission = TempMissionOverlay::Instance()) mission->IncreaseScore(1);
    }
    // Ends the forced ramp, which would otherwise go on without a finger for the next hen.
    _turningToGoldenRoast = false;
}

}  // namespace henvale
