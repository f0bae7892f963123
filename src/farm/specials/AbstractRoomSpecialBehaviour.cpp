/*
 * Runs a room special through cooldown, waiting and use. EnableSpecial starts UpdateSpecial, which
 * counts the clock down, polls while the special is blocked and then marks it ready. A subclass's
 * click calls TryStartEffect, which resets the special and, when the effect time is over, calls
 * EnableSpecial again for the next cooldown. A special that becomes blocked after it was ready
 * goes through WaitWhileBlocked instead and keeps its finished cooldown. The private flags keep
 * these routines from running twice or against each other.
 */
#include "farm/specials/AbstractRoomSpecialBehaviour.h"

#include <cmath>
#include <string>

#include "core/controller/Game.h"
#include "core/records/Room.h"
#include "farm/play/PlayView.h"
#include "platform/controls/Button.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "ui/effects/TransformPulse.h"

namespace henvale {

namespace {

constexpr double BLOCK_CHECK_SECONDS = 0.5;
constexpr double READY_TUTORIAL_DELAY_SECONDS = 0.5;

}  // namespace

void AbstractRoomSpecialBehaviour::Awake() {
    SetSpecialReady(false, true);
}

void AbstractRoomSpecialBehaviour::Start() {
    if (const Room* room = Game::Controller().GetRoom(roomIndex)) roomLevel = room->roomLevel;
    if (!headerPanel) return;
    // The text is searched for among inactive objects too, because the panel may still be hidden
    // here. It stays hidden at level 1.
    headerPanel->GetInChildren<Text>(Include::INACTIVE)->SetText("level " + std::to_string(roomLevel));
    headerPanel->SetActive(roomLevel > 1);
}

bool AbstractRoomSpecialBehaviour::IsRoomUnlocked() const {
    return PlayView::IsRoomUnlocked(roomIndex);
}

bool AbstractRoomSpecialBehaviour::IsThisRoomCurrentlyActive() const {
    const GameController* controller = GameController::InstanceOrNull();
    return controller && controller->RoomIndex() == roomIndex && IsRoomUnlocked();
}

// The button

void AbstractRoomSpecialBehaviour::EnableSpecial(bool enable) {
    roomSpecialObject->SetActive(enable && IsThisRoomCurrentlyActive());
    // This does not depend on `enable`, so an unlocked room that is not shown cools down as well.
    // A special that is counting, ready or in its effect is left alone.
    if (IsRoomUnlocked() && !_updatingSpecial && !_isSpecialReady && !specialEffectStarted) StartNewTimer();
}

void AbstractRoomSpecialBehaviour::ShowSpecialButton(bool show) {
    specialButton->Object().SetActive(show);
}

void AbstractRoomSpecialBehaviour::CheckReadyStatus() {
    SetPressable(IsSpecialReady());
}

void AbstractRoomSpecialBehaviour::SetPressable(bool pressable) {
    specialButton->interactable = pressable;
    pressableButtonPulse->SetPulsing(pressable);
}

void AbstractRoomSpecialBehaviour::SetSpecialReady(bool ready, bool changeReadyStatus) {
    nonPressableButtonImage->SetActive(!ready);
    specialImage->sprite = ready ? specialReadySprite : specialNotReadySprite;
    // The button is shared, so a special whose room is not shown must not touch it.
    // CheckReadyStatus catches up when that room is opened.
    if (IsThisRoomCurrentlyActive()) SetPressable(ready);
    if (changeReadyStatus) {
        _isSpecialReady = ready;
        clockLayer->fillAmount = ready ? 0 : 1;
    }
    if (ready) SpecialReadyTutorial();
}

bool AbstractRoomSpecialBehaviour::TryStartEffect(float seconds) {
    if (specialEffectStarted) return false;
    specialEffectStarted = true;
    SetSpecialReady(false, true);
    After(seconds, [this] {
        // Cleared first, because EnableSpecial starts no timer while an effect is marked as
        // running.
        specialEffectStarted = false;
        EnableSpecial(true);
    });
    return true;
}

// The clock

void AbstractRoomSpecialBehaviour::StartNewTimer() {
    SetSpecialReady(false, true);
    if (!_updatingSpecial) StartRoutine(UpdateSpecial());
}

Routine AbstractRoomSpecialBehaviour::UpdateSpecial() {
    const ScopedFlag updating(_updatingSpecial);
    // With 20 seconds and ticks of 0.1 this gives 200 ticks, each taking 0.005 off the clock.
    // Rounding keeps an inexact quotient from losing a tick in the cast to int.
    const float ticks = std::round(specialCooldownDuration / updateFrequencyInSeconds);
    for (auto ticksLeft = static_cast<int>(ticks); ticksLeft > 0;) {
        co_await Seconds(updateFrequencyInSeconds);
        --ticksLeft;
        if (setShortSpecialTimer && !_specialShortTimerHasBeenSet) {
            _specialShortTimerHasBeenSet = true;
            setShortSpecialTimer = false;
            // Zero empties the clock below and ends the loop in this same pass.
            ticksLeft = 0;
        }
        clockLayer->fillAmount = static_cast<float>(ticksLeft) / ticks;
    }

    // The cooldown is over, but IsSpecialReady() stays false for as long as blockSpecialActivation
    // is set.
    _isSpecialReady = true;
    BlockSpecialActivationStatus();
    SpecialBlockedTutorial();
    while (blockSpecialActivation) {
        co_await Seconds(updateFrequencyInSeconds);
        BlockSpecialActivationStatus();
    }
    SetSpecialReady(true, true);
}

void AbstractRoomSpecialBehaviour::CheckSpecialBlockedStatus() {
    // One that is not ready must sit out its cooldown, and looks for itself at the end of it.
    if (_isSpecialReady && !_updatingSpecial && !_checkingBlockStatus) StartRoutine(WaitWhileBlocked());
}

Routine AbstractRoomSpecialBehaviour::WaitWhileBlocked() {
    const ScopedFlag checking(_checkingBlockStatus);
    BlockSpecialActivationStatus();
    if (!blockSpecialActivation) co_return;

    SpecialBlockedTutorial();
    // Only the look changes: _isSpecialReady and the clock keep their values, so no new cooldown
    // begins.
    SetSpecialReady(false, false);
    while (blockSpecialActivation) {
        co_await Seconds(BLOCK_CHECK_SECONDS);
        // The special was reset during the wait, as TryStartEffect does. Going on would mark a
        // used special as ready again.
        if (!_isSpecialReady) co_return;
        BlockSpecialActivationStatus();
    }
    SetSpecialReady(true, true);
}

// Tutorials

bool AbstractRoomSpecialBehaviour::SpecialBlockedTutorial() {
    return blockSpecialActivation && PlayView::IsInPlainView() && clockLayer->fillAmount <= 0;
}

bool AbstractRoomSpecialBehaviour::MayTeachPress() const {
    return IsSpecialReady() && PlayView::IsInPlainView();
}

void AbstractRoomSpecialBehaviour::SpecialReadyTutorial() {
    if (MayTeachPress() && !_specialTutorialWait) StartRoutine(WaitAndCheckSpecialReadyTutorial());
}

Routine AbstractRoomSpecialBehaviour::WaitAndCheckSpecialReadyTutorial() {
    const ScopedFlag waiting(_specialTutorialWait);
    // The conditions may change during this delay, so the call after it tests them again.
    co_await Seconds(READY_TUTORIAL_DELAY_SECONDS);
    StartSpecialReadyTutorialIfConditionsAreRight();
}

}  // namespace henvale
