/*
 * Keeps a scene object and its Box2D body together. Pose and velocity are held here: BeforeStep
 * hands them to the body, AfterStep reads them back, and Show puts the object between the last two
 * poses. FollowObject compares the object with where it was last shown, and so notices moves made
 * from outside.
 */
#include "platform/physics/RigidBody.h"

#include <box2d/b2_body.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

/// Smaller differences, in world units, come from rounding on the way through the tree.
constexpr float ROUNDING_ERROR = 1e-4f;

}  // namespace

void RigidBody::SetSimulated(bool simulated) {
    // The flag is stored even while inactive, for OnEnable to read later.
    if (std::exchange(_simulated, simulated) == simulated || !IsActiveAndEnabled()) return;
    if (simulated) {
        Enlist();
    } else {
        // EndFrame no longer shows this body, so the object is brought up to the latest pose now.
        Show(1);
    }
}

void RigidBody::SetConstraints(Constraints constraints) {
    if (std::exchange(_constraints, constraints) == constraints) return;
    // Body type and inertia are chosen in CreateBody, so a change takes a new body at the next
    // step.
    _needsNewBody = true;
    if (constraints != Constraints::NONE) _spin = 0;
    if (constraints == Constraints::FREEZE_ALL) _velocity = {};
}

void RigidBody::SetElevation(float elevation) {
    _elevation = {0, elevation};
    _moved = true;
}

void RigidBody::OnEnable() {
    if (_simulated) Enlist();
}

void RigidBody::OnDisable() {
    // Unlike this, SetSimulated(false) keeps the velocity for later.
    _velocity = _force = {};
    _spin = _torque = 0;
}

void RigidBody::Enlist() {
    // With all poses equal, Show does not glide in from an old place.
    _previous = _current = _shown = {Object().WorldPosition(), Object().rotation};
    _shownInParent = Object().position;
    _needsNewBody = true;
    Engine::Current().System<PhysicsWorld>().Add(*this);
}

void RigidBody::FollowObject() {
    const SceneObject& object = Object();
    const Vec2 position = object.WorldPosition();
    const Vec2 shift = position - _shown.position;
    if (shift.Length() > ROUNDING_ERROR) {
        // The object is shown a little behind the body. A moving parent keeps that lead; a teleport is exact.
        const bool carried = object.position == _shownInParent;
        // Shown at 10 with the body at 10.2, a parent's shift of 5 gives 15 and 15.2; a direct
        // move to 15 sets both to 15.
        _previous.position = carried ? _previous.position + shift : position;
        _current.position = carried ? _current.position + shift : position;
        _shown.position = position;
        _moved = true;
    }
    // Compared exactly, since rotation is written and read without going through the tree.
    if (object.rotation != _shown.rotation) {
        _previous.rotation = _current.rotation = _shown.rotation = object.rotation;
        _moved = true;
    }
    _shownInParent = object.position;
}

void RigidBody::BeforeStep(b2Body& body) {
    if (std::exchange(_moved, false)) {
        body.SetTransform(ToBox2D(_current.position - _elevation), _current.rotation * RADIANS_PER_DEGREE);
        body.SetAwake(true);
    }
    // None of these wakes a sleeping body unless it sets it going.
    body.SetLinearVelocity(ToBox2D(_velocity));
    // SetSpin may store a spin while rotation is frozen; it is held back here.
    body.SetAngularVelocity(_constraints == Constraints::NONE ? _spin * RADIANS_PER_DEGREE : 0);
    if (_force != Vec2{}) body.ApplyForceToCenter(ToBox2D(std::exchange(_force, {})), true);
    if (_torque != 0) body.ApplyTorque(std::exchange(_torque, 0), true);
}

void RigidBody::AfterStep(const b2Body& body) {
    _previous =
        std::exchange(_current, {FromBox2D(body.GetPosition()) + _elevation, body.GetAngle() / RADIANS_PER_DEGREE});
    _velocity = FromBox2D(body.GetLinearVelocity());
    _spin = body.GetAngularVelocity() / RADIANS_PER_DEGREE;
}

void RigidBody::Show(float share) {
    // Takes in outside moves first, or the interpolated pose would overwrite them.
    FollowObject();
    const Vec2 position = Lerp(_previous.position, _current.position, share);
    if (position != _shown.position) Object().SetWorldPosition(position);
    _shown = {position, Lerp(_previous.rotation, _current.rotation, share)};
    Object().rotation = _shown.rotation;
    _shownInParent = Object().position;
}

}  // namespace henvale
