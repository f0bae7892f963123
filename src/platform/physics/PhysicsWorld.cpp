/*
 * Carries the scene's movers and walls through one Box2D world. Components are merely put in a
 * list; FixedStep then drops stale entries, creates missing bodies, lets a mover either fly freely
 * or join the world step, and copies the results back. Contacts found during the step are queued
 * and told to the objects after it. A body's user data points to its object and a fixture's group
 * index carries that object's layer, which is how the Box2D callbacks find their way back to the
 * scene.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// Slower impacts, in world units a second, do not bounce, so that things come to rest.
constexpr float BOUNCE_THRESHOLD = 0.5f;
/// The radius of an egg's pointed end, as a share of that of its blunt end.
constexpr float EGG_TIP = 0.72f;

// Works for the bodies of this world because CreateBody stores the object's address in the
// definition before the body is made.
SceneObject& ObjectOf(b2Body& body) {
    return *reinterpret_cast<SceneObject*>(body.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void AddFixtures(b2Body& body, const Collider::Settings& settings) {
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // The density only decides how mass is spread over the shape: a mover's total is set
        // afterwards, and its inertia scaled to match.
        fixture.density = 1;
        fixture.friction = settings.friction;
        fixture.restitution = settings.bounce;
        fixture.restitutionThreshold = BOUNCE_THRESHOLD;
        // Box2D clones the shape, so the caller's local one may go out of scope after this.
        body.CreateFixture(&fixture);
    };
    const auto addCircle = [&](float height, float radius) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(settings.offset + Vec2{0, height});
        circle.m_radius = radius;
        add(circle);
    };

    const Vec2 half = settings.size / 2;
    switch (settings.shape) {
        case Collider::Shape::CIRCLE: addCircle(0, half.x); break;
        case Collider::Shape::EGG:
            // Two circles roll more smoothly than a polygon, and still make it settle on its side.
            addCircle(half.x - half.y, half.x);
            // With a size of 2 by 3, half is {1, 1.5}: the blunt circle has radius 1 at height
            // -0.5 and reaches down to -1.5, the tip has radius 0.72 at 0.78 and reaches up to
            // 1.5. Together they fill the height exactly.
            addCircle(half.y - half.x * EGG_TIP, half.x * EGG_TIP);
            break;
        case Collider::Shape::BOX: {
            b2PolygonShape box;
            box.SetAsBox(half.x, half.y, ToBox2D(settings.offset), 0);
            add(box);
            break;
        }
        case Collider::Shape::EDGE: {
            b2EdgeShape edge;
            // The edge runs from the lower left to the upper right corner of the size, so a height
            // of 0 makes a level line. It stops bodies from both sides.
            edge.SetTwoSided(ToBox2D(settings.offset - half), ToBox2D(settings.offset + half));
            add(edge);
            break;
        }
    }
}

/// A fixture's group index holds the layer of its object.
void FollowLayer(b2Body& body) {
    b2Filter filter;
    filter.groupIndex = static_cast<int16>(ObjectOf(body).Layer());
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // New fixtures have index 0 and so already fit layer 0. Setting the filter makes Box2D
        // filter the existing contacts again, which is why it is done only on a change.
        if (fixture->GetFilterData().groupIndex == filter.groupIndex) continue;
        fixture->SetFilterData(filter);
        body.SetAwake(true);
    }
}

void MoveWall(b2Body& wall, const SceneObject& object) {
    const b2Vec2 position = ToBox2D(object.WorldPosition());
    const float angle = object.rotation * RADIANS_PER_DEGREE;
    // Walls are created at the origin, so the first call is what puts one in its place. Later the
    // exact comparison holds as long as the object has not moved.
    if (position == wall.GetPosition() && angle == wall.GetAngle()) return;
    wall.SetTransform(position, angle);
    // SetTransform wakes nobody. Without this, a body asleep on the wall would stay hanging where
    // the wall used to be.
    for (b2ContactEdge* edge = wall.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _world({0, -RigidBody::GRAVITY}) {
    _world.SetContactListener(this);
    _world.SetContactFilter(this);

    const std::vector<PhysicsLayer>& layers = Engine::Current().Definition().physicsLayers;
    // A square table with all pairs false: layers that nobody names do not meet.
    _layersMeet.assign(layers.size(), std::vector<bool>(layers.size()));
    for (int first = 0; first < Count(layers); ++first) {
        for (const std::string& name : layers[first].collidesWith) {
            const auto second = std::ranges::find(layers, name, &PhysicsLayer::name) - layers.begin();
            if (second < Count(layers)) {
                // The table must be symmetric, since ShouldCollide may be given the two fixtures
                // in either order.
                _layersMeet[first][second] = _layersMeet[second][first] = true;
            } else {
                Log::Error("No physics layer \"{}\".", name);
            }
        }
    }
}

void PhysicsWorld::Add(RigidBody& body) {
    // Entries are cleared out only at a step, so a body switched off and on again in between still
    // has its old one. The flag prevents a second.
    if (!std::exchange(body._listed, true)) _movers.push_back({body});
}

void PhysicsWorld::Add(Collider& collider) {
    if (!std::exchange(collider._listed, true)) _walls.push_back({collider});
}

// Takes out entries whose owner is gone, switched off or refused by the predicate, and destroys
// their bodies. The owner is tested first because the predicate dereferences it. Clearing _listed
// lets a later Add list the owner again.
template <class Owner, class Predicate>
void PhysicsWorld::DropUnless(std::vector<Entry<Owner>>& entries, Predicate stays) {
    std::erase_if(entries, [&](const Entry<Owner>& entry) {
        Owner* owner = entry.owner;
        if (owner && owner->IsActiveAndEnabled() && stays(entry)) return false;
        if (owner) owner->_listed = false;
        if (entry.body) _world.DestroyBody(entry.body);
        return true;
    });
}

b2Body* PhysicsWorld::CreateBody(SceneObject& object, b2BodyDef definition) {
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&object);
    b2Body* body = _world.CreateBody(&definition);
    const auto* collider = object.Get<Collider>();
    // Without an enabled collider the body has no fixtures: it moves but touches nothing.
    if (collider && collider->IsEnabled()) AddFixtures(*body, collider->settings);
    return body;
}

b2Body* PhysicsWorld::CreateBody(const RigidBody& owner) {
    b2BodyDef definition;
    definition.type = owner._constraints == RigidBody::Constraints::FREEZE_ALL ? b2_staticBody : b2_dynamicBody;
    definition.enabled = false;  // Until it is known not to fly freely.
    definition.fixedRotation = owner._constraints != RigidBody::Constraints::NONE;
    // The body lies below the object by the elevation; AfterStep adds it back.
    definition.position = ToBox2D(owner._current.position - owner._elevation);
    definition.angle = owner._current.rotation * RADIANS_PER_DEGREE;
    definition.gravityScale = owner.settings.gravityScale;
    definition.linearDamping = owner.settings.linearDamping;
    definition.angularDamping = owner.settings.angularDamping;
    b2Body* body = CreateBody(owner.Object(), definition);

    b2MassData mass;
    body->GetMassData(&mass);
    // Scaling the inertia by the same factor as the mass keeps the shape's own resistance to
    // turning: with area 2 and inertia 0.5, a mass of 4 gives 0.5 * 4 / 2 = 1. A body without
    // fixtures, or with just an edge, has no mass to divide by and gets no inertia.
    if (mass.mass > 0 && !definition.fixedRotation) {
        mass.I *= owner.settings.mass / mass.mass;
    } else {
        mass.I = 0;
    }
    mass.mass = owner.settings.mass;
    body->SetMassData(&mass);
    return body;
}

void PhysicsWorld::PrepareMovers() {
    DropUnless(_movers, [](const Entry<RigidBody>& entry) { return entry.owner->IsSimulated(); });
    for (auto& [owner, body] : _movers) {
        // Comes before CreateBody, which reads the pose that this brings up to date.
        owner->FollowObject();
        // A fresh entry has no body yet, but Enlist has set this flag for its owner, so the body
        // is there when FollowLayer needs it.
        if (std::exchange(owner->_needsNewBody, false)) {
            if (body) _world.DestroyBody(body);
            body = CreateBody(*owner);
        }
        FollowLayer(*body);
    }
}

void PhysicsWorld::PrepareWalls() {
    // A collider beside a RigidBody is the shape of that mover and gets no second body as a wall.
    // This is asked only while the entry has no body.
    DropUnless(_walls,
               [](const Entry<Collider>& entry) { return entry.body || !entry.owner->Object().Get<RigidBody>(); });
    for (auto& [owner, body] : _walls) {
        // The default definition makes a static body.
        if (!body) body = CreateBody(owner->Object(), {});
        FollowLayer(*body);
        MoveWall(*body, owner->Object());
    }
}

void PhysicsWorld::FixedStep() {
    PrepareMovers();
    // Walls cannot meet one another, so without movers there is nothing to step.
    if (_movers.empty()) return;
    PrepareWalls();
    SurveyObstacles();
    for (const auto& [owner, body] : _movers) {
        const bool flew = TryFreeFlight(*owner, *body);
        if (!flew) owner->BeforeStep(*body);
        // Enabled only after BeforeStep has placed the body, so that it enters the collision
        // search at its new position. A disabled body has no contacts and is left out of the step.
        body->SetEnabled(!flew);
    }
    _world.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& [owner, body] : _movers) {
        // The others were already moved by TryFreeFlight, and their bodies know nothing of it.
        if (body->IsEnabled()) owner->AfterStep(*body);
    }
    DeliverCollisions();
}

void PhysicsWorld::EndFrame(double /*realSeconds*/) {
    // With a quarter of a step left over, objects are shown a quarter of the way from the previous
    // pose to the latest, so motion stays even when frames and steps do not line up.
    const auto share = static_cast<float>(Engine::Current().Clock().fixedBacklog / Time::FIXED_STEP);
    for (const auto& [owner, body] : _movers) {
        // Game code may have destroyed or switched off owners since the last step, and the list
        // still holds them.
        if (owner && owner->IsActiveAndEnabled() && owner->IsSimulated()) owner->Show(share);
    }
}

// Replaces Box2D's own rule, so neither the sign of the group index nor the category masks count.
// Layers must be valid indexes into the definition's physicsLayers.
bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return _layersMeet[first->GetFilterData().groupIndex][second->GetFilterData().groupIndex];
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Body* mover = contact->GetFixtureA()->GetBody();
    b2Body* other = contact->GetFixtureB()->GetBody();
    // Box2D makes no contact without a dynamic body, so after this the mover is one.
    if (mover->GetType() != b2_dynamicBody) std::swap(mover, other);
    // An egg that lies on one end and tips onto the other has been touching all along.
    for (const b2ContactEdge* edge = mover->GetContactList(); edge; edge = edge->next) {
        // The new contact is already marked as touching here and must be skipped, or it would hide
        // itself.
        if (edge->other == other && edge->contact != contact && edge->contact->IsTouching()) return;
    }
    // Only noted for now: the world is locked during a step, and the collision hooks may change
    // the scene.
    _collisions.push_back({ObjectOf(*mover), ObjectOf(*other)});
}

void PhysicsWorld::DeliverCollisions() {
    for (const auto& [first, second] : _collisions) {
        if (first && second) first->NotifyCollision(*second);
        // Asked again, because the first hook may have destroyed either object.
        if (first && second) second->NotifyCollision(*first);
    }
    _collisions.clear();
}

}  // namespace henvale
