#pragma once

#include <box2d/b2_world.h>

#include "platform/math/Vec2.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

namespace henvale {

class Collider;
class RigidBody;

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// The Box2D world of a run. Components only ask to be listed; bodies are made and destroyed at the start of a step,
/// so game code may do anything at any time. Only what is simulated has a body at all.
class PhysicsWorld final : public EngineSystem, b2ContactListener, b2ContactFilter {
public:
    PhysicsWorld();

    void Add(RigidBody& body);
    void Add(Collider& collider);

    void FixedStep() override;
    void EndFrame(double realSeconds) override;

private:
    template <class Owner>
    struct Entry {
        Handle<Owner> owner;
        b2Body* body = nullptr;
    };

    struct Collision {
        Handle<SceneObject> first;
        Handle<SceneObject> second;
    };

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;

    template <class Owner, class Predicate>
    void DropUnless(std::vector<Entry<Owner>>& entries, Predicate stays);
    void PrepareMovers();
    void PrepareWalls();
    b2Body* CreateBody(SceneObject& object, b2BodyDef definition);
    b2Body* CreateBody(const RigidBody& owner);
    void DeliverCollisions();

    // FreeFlight.cpp
    void SurveyObstacles();
    /// Moves the owner by a step if it can touch nothing on the way. If it might, does nothing and gives false.
    bool TryFreeFlight(RigidBody& owner, const b2Body& body) const;

    b2World _world;
    std::vector<std::vector<bool>> _layersMeet;
    std::vector<Entry<RigidBody>> _movers;
    std::vector<Entry<Collider>> _walls;
    std::vector<Collision> _collisions;
    /// As of this step: by layer, whether any mover is there to be met, and the boxes around the walls.
    std::vector<bool> _meetsMovers;
    std::vector<b2AABB> _wallBounds;
};

}  // namespace henvale
