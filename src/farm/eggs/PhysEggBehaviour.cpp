/*
 * Carries an egg or roast through its time on the field: enabled, tossed into a room, bounced,
 * brought to rest and, in a crowded room, hidden for good. OnEnable and OnDisable keep the total
 * eggAmount, which decides whether eggs collide, are pushed and come to rest. SetRoom adds an egg
 * to its room's visible count, and _countedInRoom makes sure that it is taken off only once, by
 * thinning out or by disabling.
 */
#include "farm/eggs/PhysEggBehaviour.h"

#include <algorithm>

#include "core/controller/Game.h"
#include "farm/eggs/Heap.h"
#include "farm/play/PlayView.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/Image.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "ui/Layers.h"
#include "ui/audio/AudioController.h"

namespace henvale {

namespace {

constexpr float maxSpeed = 8;
constexpr float SECONDS_UNTIL_COLLIDING = 0.6f;
constexpr int FLOOR_HITS_TO_REST = 2;
constexpr int MOST_FLOOR_HITS_COUNTED = 4;
constexpr float PUSH_STRENGTH = 0.1f;
constexpr float EGGS_UNTIL_PUSH_ENDS = 70;
constexpr double SECONDS_BETWEEN_BOUNCE_SOUNDS = 0.09;

}  // namespace

void PhysEggBehaviour::ResetEggCounts(int numberOfRooms) {
    // SetRoom reaches this list through at(), which throws outside it, so the list must be sized
    // before the first egg enters a room.
    visibleEggCountPerRoom->assign(numberOfRooms, 0);
    _lastBounceSoundTime = 0;
}

void PhysEggBehaviour::Awake() {
    DrawFrameBudget();
    MakeNonColliding();
}

void PhysEggBehaviour::OnEnable() {
    if (isRoast) return;
    // While the pool is being filled, an egg's first enabling is only tallied. OnDisable does the
    // same with the first disabling, so filling the pool leaves eggAmount unchanged.
    if (!initialPoolSpawnComplete && !std::exchange(_firstEnabled, true)) {
        ++*firstEnabledCount;
        return;
    }
    ResetAsNewEgg();
    ++*eggAmount;
}

void PhysEggBehaviour::OnDisable() {
    if (isRoast) return;
    if (!initialPoolSpawnComplete && !std::exchange(_firstDisabled, true)) {
        ++*firstDisabledCount;
        return;
    }
    // ThinOutRoom may already have taken this egg off the count; the flag is then false and
    // nothing is subtracted again.
    if (std::exchange(_countedInRoom, false)) {
        int& count = visibleEggCountPerRoom->at(roomIndex);
        count = std::max(0, count - 1);
    }
    if (--*eggAmount < 0) Log::Error("ERROR: PhysEggBehavior.eggAmount invalid: {}", *eggAmount);
}

void PhysEggBehaviour::ResetAsNewEgg() {
    chickHuntRoast = chickenGoBoomRoast = temporarilyNoValue = false;
    isGoldenEgg = isGoldenRoast = isAnOmelette = _changingToOmelette = false;
    // These flags must be cleared before MakeInvisible below, which returns early for an egg that
    // was hidden for good in its last life.
    isPermanentlyInvisible = _destroyingEgg = _stopUpdating = false;
    _canTurnIntoOmeletteNow = true;
    _floorHits = _frameCountAfterHittingFloor = 0;
    DrawFrameBudget();

    Object().tag = EGG_TAG;
    Object().SetSortingOrder(EGG_SORTING_ORDER);
    MakeNonColliding();
    // Undoes the frozen rotation of an omelette; the next line undoes the stopped simulation of an
    // egg at rest.
    body->SetConstraints(RigidBody::Constraints::NONE);
    body->SetSimulated(true);
    SetUpdating(true);

    omeletteParticleObject->SetActive(false);
    DisableShimmeringParticles();
    ChangeSprite(eggSprite);
    // The shimmer is not checked, because shimmeringType still holds the value from the egg's last
    // life until SetChickIndex runs.
    MakeInvisible(false, false);
}

void PhysEggBehaviour::DrawFrameBudget() {
    _framesAliveAfterHittingTheFloor = Random::Range(minFramesAliveAfterHittingFloor, maxFramesAliveAfterHittingFloor);
}

void PhysEggBehaviour::MakeNonColliding() {
    Object().SetLayer(PhysicsLayers::DOES_NOT_COLLIDE);
}

bool PhysEggBehaviour::IsItsRoomOnShow() const {
    return Game::Controller().RoomIndex() == roomIndex && !PlayView::_upgradesViewVisible && !PlayView::playViewHidden;
}

void PhysEggBehaviour::SetRoom(int newRoomIndex) {
    roomIndex = newRoomIndex;
    if (!IsItsRoomOnShow()) MakeInvisible(true, true);
    if (Game::Controller().RoomIndex() == roomIndex) StartRoutine(ChooseLayer());

    _countedInRoom = true;
    // The count rises first because TossEgg expects it to include this egg. Thinning out follows,
    // so the newcomer can push an older egg out of view.
    Heap::TossEgg(*body, roomIndex, ++visibleEggCountPerRoom->at(roomIndex));
    ThinOutRoom(roomIndex);
}

void PhysEggBehaviour::SetRoastRoom(int newRoomIndex) {
    roomIndex = newRoomIndex;
    // A mission's roasts fall on the mission's own floor, whatever room lies behind it.
    if (!chickHuntRoast && !chickenGoBoomRoast && !IsItsRoomOnShow()) MakeInvisible(true, true);
    Heap::TossRoast(*body);
}

Routine PhysEggBehaviour::ChooseLayer() {
    // In a crowded farm, or just after a switch to the play view, the egg stays on the layer that
    // collides with no other egg.
    if (eggAmount < maxEggsUntilStoppingPhysics && !GameController::justSwitchedToPlayView) {
        co_await Seconds(SECONDS_UNTIL_COLLIDING);
        bgSwitch = !bgSwitch;
        // bgSwitch flips on each pass, and only a flip to false gives the egg the colliding layer
        // of its room.
        if (!bgSwitch) Object().SetLayer(PhysicsLayers::OfRoom(roomIndex));
    }
    Object().SetParent(nullptr);
}

void PhysEggBehaviour::Update() {
    if (_floorHits > 0 && _frameCountAfterHittingFloor > _framesAliveAfterHittingTheFloor) {
        ComeToRest();
        return;
    }
    const bool manyEggs = eggAmount >= maxEggsUntilStoppingPhysics;
    if (manyEggs && stopPhysicsSimulationAfterFloorHit && _floorHits >= FLOOR_HITS_TO_REST) {
        // The only place where the counter grows: it takes a crowded farm, the setting and two
        // floor hits. With a budget of 60, the counter reaches 61 and the next Update brings the
        // egg to rest.
        ++_frameCountAfterHittingFloor;
    }
    Move();
}

void PhysEggBehaviour::Move() {
    // The push is too weak to shift an egg that lies still, and would only keep its body from sleeping.
    const Vec2 velocity = body->Velocity();
    if (velocity == Vec2{}) return;

    // Fades as the farm fills: 0.1 with hardly any eggs, 0.05 at 35 and nothing from 70 on.
    const float push = PUSH_STRENGTH * (1 - Clamp01(static_cast<float>(eggAmount) / EGGS_UNTIL_PUSH_ENDS));
    if (push > 0) {
        const Vec2 position = Object().WorldPosition();
        // Pushes towards x = 0, harder from further out. At (3, -4) the distance is 5, so a push
        // of 0.05 gives a force of -0.75 times the frame time.
        body->AddForce({-position.x * position.Length() * push * Time::Delta(), 0});
    }
    const float speed = velocity.Length();
    // Scales both parts alike and so keeps the direction: (6, 8) has speed 10 and becomes (4.8,
    // 6.4).
    if (speed > maxSpeed) body->SetVelocity(velocity * (maxSpeed / speed));
}

void PhysEggBehaviour::ComeToRest() {
    // Must be set before ThinOutRoom, which only takes eggs at rest; this egg may then be hidden
    // right away.
    _stopUpdating = true;
    SetUpdating(false);
    if (stopPhysicsSimulationAfterFloorHit) body->SetSimulated(false);
    if (!isRoast) ThinOutRoom(roomIndex);
}

/// The oldest eggs go first, as the others have buried them.
void PhysEggBehaviour::ThinOutRoom(int crowdedRoomIndex) {
    int& count = visibleEggCountPerRoom->at(crowdedRoomIndex);
    // Oldest first holds only as long as physEggs is kept in the order of laying.
    for (const Handle<PhysEggBehaviour>& entry : *PlayView::physEggs) {
        if (count <= MAX_EGGS_UNTIL_MAKING_PERMANENTLY_INVISIBLE) return;
        PhysEggBehaviour* egg = entry;
        if (!egg || egg->roomIndex != crowdedRoomIndex || !egg->_countedInRoom) continue;
        // Moving and golden eggs are passed over, so a room can stay above the limit until more of
        // its eggs have come to rest.
        if (!egg->_stopUpdating || egg->isGoldenEgg) continue;
        egg->MakeInvisible(true, true);
        // Set after MakeInvisible, which does nothing once this flag is on.
        egg->isPermanentlyInvisible = true;
        egg->_countedInRoom = false;
        --count;
    }
}

void PhysEggBehaviour::OnCollisionEnter(SceneObject& other) {
    // The floor is known by the name of the collider's parent, so renaming that object would stop
    // the hits from counting. After four hits further contacts are ignored.
    if (_floorHits >= MOST_FLOOR_HITS_COUNTED || !other.Parent() || other.Parent()->name != FLOOR_NAME) return;
    if (++_floorHits == 1) {
        // On the first hit only; each further call would cut the sideways speed and the spin
        // again.
        Heap::Cushion(*body);
        PlayBounceSound();
    }
    _canTurnIntoOmeletteNow = true;
    GameController::justSwitchedToPlayView = false;
}

void PhysEggBehaviour::PlayBounceSound() {
    if (!image->IsEnabled() || Time::Now() < _lastBounceSoundTime + SECONDS_BETWEEN_BOUNCE_SOUNDS) return;
    if (!PlayView::IsOnTop()) return;
    // Noted only when a sound really plays, so a hidden egg or a covered view does not delay the
    // next one.
    _lastBounceSoundTime = Time::Now();
    PlaySound(bounceSound);
}

}  // namespace henvale
