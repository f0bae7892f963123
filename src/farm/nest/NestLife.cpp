// A hen's life in her nest: hatching, taps, laying and sleep.
#include <algorithm>
#include <string>

#include "core/controller/Game.h"
#include "core/data/ChickData.h"
#include "core/records/ItemSlot.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/nest/ItemSpriteBehaviour.h"
#include "farm/nest/NestTags.h"
#include "farm/play/PlayView.h"
#include "farm/rooms/RoomBrowser.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneObject.h"
#include "progression/tasks/TaskManager.h"
#include "progression/tutorial/QuestManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioController.h"
#include "ui/effects/TransformBounce.h"
#include "ui/hud/LoadBar.h"

namespace henvale {
namespace {

/// How much sooner each tap hatches an egg.
constexpr float EGG_TAP_SECONDS = 0.3f;
/// How long a new egg takes to drop into the straw.
constexpr float EGG_DROP_SECONDS = 0.18f;
// Stands in for an empty nest, which then looks as if it had been left alone for a very long time.
constexpr float NEVER_TAPPED_SECONDS = 9999999;

void RefreshRoomSleepMark(int roomIndex) {
    if (RoomBrowser* browser = RoomBrowser::Instance()) browser->RefreshSleepingParticles(roomIndex);
}

}  // namespace

// Hatching

void ItemSlotBehaviour::OnEggStateStart(ChickItem& chick) {
    chick.state.eggState = true;
    eggStateTimer->Start();
    // Set directly, not through SetChickenTag, so that it also replaces a roast tag left by the
    // previous hen.
    itemContainer->tag = NestTags::EGG;
    _upgradeControlsVisible = PlayView::_upgradesViewVisible;
    UpdateUI(false);
    if (isThisChickenGoBoomMissionSlot) {
        ShowBars(false, false, false);
    } else if (slotParent->IsActive()) {
        if (currentSprite) currentSprite->DropIntoNest();
        // The sound waits for the egg to land. In a room that is not shown there is neither drop
        // nor sound.
        After(EGG_DROP_SECONDS, [this] { OnEggPlaced(); });
    }
}

void ItemSlotBehaviour::OnEggPlaced() {
    PlaySound(placeEggSound);
}

// Run while the egg is in the nest, and needs both its timer and its sprite. The bar shows what is
// left: at a progress of 0.25 it stands at 0.75.
void ItemSlotBehaviour::ProcessEggState(ChickItem& chick) {
    const float progress = eggStateTimer->Progress();
    currentSprite->SetHatchProg(progress);
    eggStateBar->SetProgress(1 - progress);
    // The mission nest does not wait for the timer; its egg hatches on the first pass.
    if (!eggStateTimer->done && !isThisChickenGoBoomMissionSlot) return;
    // The egg state has to end first, because the new hen may be tapped at once, and that tap
    // would otherwise go to the egg.
    OnEggStateEnd(chick);
    OnChickStateStart(chick);
}

void ItemSlotBehaviour::OnEggStateEnd(ChickItem& chick) {
    chick.state.eggState = false;
    currentSprite->SetChickState(true);
    currentSprite->OnHatch(!IsThisRoomCurrentlyActive());
}

void ItemSlotBehaviour::OnChickStateStart(ChickItem& chick) {
    sleepTimer->Start();
    // Picks up at the saved progress, so a hen partway to an egg does not begin again.
    hatchTimer->StartAt(chick.state.hatchProgress);
    // Until the first tutorial is over, a new hen waits for the player's tap.
    if (Game::State().startTutorialComplete && !chick.state.sleeping) TapByItself(true);
    UpdateUI(false);
    SetChickenTag(NestTags::CHICKEN);
    if (TaskManager* tasks = TaskManager::Instance()) tasks->SetChickenProgress(0);
}

// Taps

void ItemSlotBehaviour::OnTouchEnter(bool managerTap, float extraTapPower) {
    // A manager's tap is silent, and it leaves the record of the player's finger untouched.
    if (Chick()) OnTapped(managerTap, managerTap, extraTapPower);
    if (managerTap) return;
    touchDown = true;
    touchDownStartTime = Time::Now();
}

void ItemSlotBehaviour::OnTouchExit(bool managerTap) {
    if (Chick() && currentSprite) ReleaseTappedPose(managerTap);
    if (managerTap) return;
    touchDown = false;
    // Cleared as it is read, so one release sets off one explosion.
    if (std::exchange(chickenGoBoomChickenReadyToExplode, false)) Explode(false, false);
}

// Ends the pose without the explosion that lifting a finger can set off.
void ItemSlotBehaviour::ForceEndTap() {
    if (!_tapStarted) return;
    ReleaseTappedPose(false);
    touchDown = false;
}

void ItemSlotBehaviour::ReleaseTappedPose(bool managerTap) {
    _tapStarted = false;
    if (currentSprite && !isMutated) currentSprite->OnTapEnd(managerTap);
}

void ItemSlotBehaviour::SuperTap() {
    // Holds only for this one tap, which speeds up laying but adds no stress.
    const ScopedFlag noStress(_noStress);
    TapByItself(true);
}

void ItemSlotBehaviour::TapByItself(bool disableTapSound) {
    OnTapped(disableTapSound, false, 1);
    // With a finger still on the nest, the pose is left for OnTouchExit to end.
    if (!touchDown) ReleaseTappedPose(false);
}

// What a tap does depends on the hen: it hastens an egg, brings a sleeper nearer to waking, or
// speeds up laying and keeps an awake hen from dozing off. A manager's taps do the same but add no
// stress and do not count as the player's.
void ItemSlotBehaviour::OnTapped(bool disableTapSound, bool managerTap, float extraTapPower) {
    if (!managerTap) Game::Controller().StartTabCooldown();
    ChickItem* chick = Chick();
    // There is no sleep timer before the nest's set-up.
    if (exploded || !chick || !sleepTimer) return;

    if (!managerTap) {
        if (PlayView* playView = PlayView::Instance()) playView->RegisterItemTap();
        ResetLastTapTime();
    }
    if (!managerTap || IsThisRoomCurrentlyActive()) Bounce();

    if (chick->state.eggState) {
        if (currentSprite) currentSprite->OnTappedEgg();
        // Each tap takes 0.3 seconds off, so ten save three seconds.
        eggStateTimer->SpeedUp(EGG_TAP_SECONDS);
        return;
    }
    if (chick->state.sleeping) {
        TapSleepingChicken(*chick);
        return;
    }

    sleepTimer->Restart();
    if (currentSprite) currentSprite->OnTapStart(disableTapSound || managerTap, managerTap);
    _tapStarted = true;
    hatchTimer->SpeedUp(isc.CalculateTapAmount(extraTapPower));
    StartHatch();
    // Stress comes last and only from taps that are neither a manager's nor a SuperTap.
    if (!_noStress && !managerTap) {
        chick->state.stressProgress +=
            isc.CalculateStressAmount(ItemSlotCalculations::TAP_STRESS_INCREASE_FACTOR, *slot);
    }
}

void ItemSlotBehaviour::Bounce() {
    if (slotParent->IsActive()) bounce->BounceOnce();
}

void ItemSlotBehaviour::ResetLastTapTime() {
    if (ChickItem* chick = Chick()) chick->state.lastTapTime = DateTime::Now();
}

float ItemSlotBehaviour::TimeSinceLastTap() const {
    const ChickItem* chick = Chick();
    if (!chick) return NEVER_TAPPED_SECONDS;
    return std::max(0.0f, static_cast<float>((DateTime::UtcNow() - chick->state.lastTapTime).TotalSeconds()));
}

// Laying

void ItemSlotBehaviour::StartHatch() {
    // Every tap on an awake hen comes through here; the flag keeps a timer that is already running
    // from being started again.
    if (const ChickItem* chick = Chick(); chick && !chick->state.processing) SetProcessing(true);
}

void ItemSlotBehaviour::SetProcessing(bool state) {
    ChickItem* chick = Chick();
    if (!chick || !hatchTimer) return;
    chick->state.processing = state;
    if (state) {
        hatchTimer->Start();
    } else {
        hatchTimer->Stop();
        // Stopping throws away the progress, so a hen who falls asleep partway loses the egg she
        // was working on.
        chick->state.hatchProgress = 0;
    }
}

void ItemSlotBehaviour::OnLayEgg() {
    const ChickItem* chick = Chick();
    PlayView* playView = PlayView::Instance();
    if (!chick || !playView) return;
    // Clears the flag that would make StartHatch below do nothing.
    SetProcessing(false);

    // Taken once, and only while the play view is showing; until then eggs start from a default
    // point, and the position is tried again at the next egg.
    if (!_eggStartPoint && !PlayView::playViewHidden) _eggStartPoint = Object().WorldPosition();
    const bool golden = Random::Value() <= GameEconomy::GetGoldenEggChance(*slot);
    playView->SpawnPhysEgg(_eggStartPoint.value_or(Vec2{}), roomIndex, chick->chickDataIndex, golden);

    if (currentSprite) currentSprite->OnLayEgg(!IsThisRoomCurrentlyActive());
    // Without this the hen rests until the next tap starts her off.
    if (autoHatch) StartHatch();
}

// Sleep

bool ItemSlotBehaviour::IsChickenSleeping() const {
    const ChickItem* chick = Chick();
    return chick && chick->state.sleeping;
}

void ItemSlotBehaviour::SetSleeping(bool state) {
    if (!slot) Log::Error("ItemSlotBehaviour.SetSleeping: slot null");
    ChickItem* chick = Chick();
    if (!chick) return;
    chick->state.sleeping = state;
    if (!sleepTimer) return;  // The set-up is still to come, and goes by the flag.

    if (state) {
        OnStartSleep(*chick, true);
    } else {
        OnEndSleep();
    }
}

// Also used by RefreshSleep for a hen who is already asleep, when the waking steps may have to be
// kept.
void ItemSlotBehaviour::OnStartSleep(const ChickItem& chick, bool zeroWakeUpSteps) {
    if (chick.type) AnalyticsManager::LogChickenFallAsleep(chick.type->title, std::to_string(slotIndex));
    sleepTimer->Stop();
    SetProcessing(false);
    if (currentSprite) currentSprite->SetSleepProg(1);
    if (zeroWakeUpSteps) wakeUpStepsCurrent = 0;
    // The first tutorial must go on finding its hen.
    if (!QuestManager::startTutorialRunning) SetChickenTag(NestTags::SLEEPING_CHICKEN);
    RefreshRoomSleepMark(roomIndex);
}

void ItemSlotBehaviour::OnEndSleep() {
    sleepTimer->Restart();
    // Only the sleeping tag is undone; a tag given for another reason stays.
    if (itemContainer->tag == NestTags::SLEEPING_CHICKEN) SetChickenTag(NestTags::CHICKEN);
    if (currentSprite) currentSprite->SetSleepProg(0);
    RefreshRoomSleepMark(roomIndex);
    // SetSleeping has already cleared the flag, so this is an ordinary tap that starts her laying.
    // With the flag still set it would count as another tap on a sleeper.
    TapByItself(true);
}

void ItemSlotBehaviour::RefreshSleep(bool zeroWakeUpSteps) {
    if (IsChickenSleeping() && sleepTimer) OnStartSleep(*Chick(), zeroWakeUpSteps);
}

void ItemSlotBehaviour::TapSleepingChicken(const ChickItem& chick) {
    // With three steps, the first tap leaves her sleep at about 0.67, the second at about 0.33,
    // and the third wakes her.
    if (++wakeUpStepsCurrent < wakeUpSteps) {
        const float woken = static_cast<float>(wakeUpStepsCurrent) / static_cast<float>(wakeUpSteps);
        if (currentSprite) currentSprite->SetSleepProg(1 - woken);
        return;
    }
    SetSleeping(false);
    Game::Controller().OnPlayerWokeChickenUp(chick.chickDataIndex, Object().WorldPosition());
}

// Wakes her in one go whatever steps remain, and does not report it to the controller as
// TapSleepingChicken does.
void ItemSlotBehaviour::ForceWakeUpChicken() {
    if (!IsChickenSleeping()) return;
    wakeUpStepsCurrent = wakeUpSteps;
    SetSleeping(false);
}

}  // namespace henvale
