// Box2D looks at every pair of bodies that overlap, even at those that pass through each other, which makes a shower of
// eggs dear. So a body that can touch nothing sits the step out, and is moved here by the same sums.

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

/// In world units. More than the skin within which Box2D counts shapes as touching.
constexpr float CLEARANCE = 0.02f;

/// How far the body's shapes reach from its centre of mass, however it is turned.
float ReachOf(const b2Body& body) {
    float reach = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        if (shape.GetType() == b2Shape::e_circle) {
            const b2Vec2 middle = static_cast<const b2CircleShape&>(shape).m_p;
            reach = std::max(reach, b2Distance(middle, body.GetLocalCenter()) + shape.m_radius);
        } else {
            b2AABB box{};
            shape.ComputeAABB(&box, {-body.GetLocalCenter(), b2Rot(0)}, 0);
            reach = std::max(reach, b2Max(b2Abs(box.lowerBound), b2Abs(box.upperBound)).Length());
        }
    }
    return reach;
}

}  // namespace

void PhysicsWorld::SurveyObstacles() {
    _meetsMovers.assign(_layersMeet.size(), false);
    int lastLayer = -1;
    for (const auto& [owner, body] : _movers) {
        const int layer = owner->Object().Layer();
        if (std::exchange(lastLayer, layer) == layer) continue;
        for (int other = 0; other < Count(_layersMeet); ++other) {
            if (_layersMeet[layer][other]) _meetsMovers[other] = true;
        }
    }

    _wallBounds.clear();
    for (const auto& [owner, body] : _walls) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            _wallBounds.push_back(fixture->GetAABB(0));
        }
    }
}

bool PhysicsWorld::TryFreeFlight(RigidBody& owner, const b2Body& body) const {
    if (body.GetType() != b2_dynamicBody || !body.IsAwake() || _meetsMovers[owner.Object().Layer()]) return false;

    constexpr float STEP = Time::FIXED_STEP;
    const b2Vec2 acceleration = body.GetGravityScale() * _world.GetGravity() + ToBox2D(owner._force / body.GetMass());
    const b2Vec2 velocity = 1 / (1 + STEP * body.GetLinearDamping()) * (ToBox2D(owner._velocity) + STEP * acceleration);

    const b2Vec2 localCentre = body.GetLocalCenter();
    const float angle = owner._current.rotation * RADIANS_PER_DEGREE;
    const b2Vec2 from = ToBox2D(owner._current.position - owner._elevation) + b2Mul(b2Rot(angle), localCentre);
    const b2Vec2 to = from + STEP * velocity;
    const float reach = ReachOf(body) + CLEARANCE;
    const b2AABB swept{b2Min(from, to) - b2Vec2(reach, reach), b2Max(from, to) + b2Vec2(reach, reach)};
    if (std::ranges::any_of(_wallBounds, [&](const b2AABB& wall) { return b2TestOverlap(swept, wall); })) return false;

    float spin = 0;
    if (!body.IsFixedRotation()) {
        const float inertia = body.GetInertia() - body.GetMass() * localCentre.LengthSquared();
        spin = owner._spin * RADIANS_PER_DEGREE + (inertia > 0 ? STEP * owner._torque / inertia : 0);
        spin /= 1 + STEP * body.GetAngularDamping();
    }
    spin = std::clamp(spin, -b2_maxRotation / STEP, b2_maxRotation / STEP);
    const float newAngle = angle + STEP * spin;
    const Vec2 position = FromBox2D(to - b2Mul(b2Rot(newAngle), localCentre)) + owner._elevation;

    owner._previous = std::exchange(owner._current, {position, newAngle / RADIANS_PER_DEGREE});
    owner._velocity = FromBox2D(velocity);
    owner._spin = spin / RADIANS_PER_DEGREE;
    owner._force = {};
    owner._torque = 0;
    owner._moved = true;
    return true;
}

}  // namespace henvale
