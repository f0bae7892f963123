#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

class b2Body;

namespace henvale {

/// Moves its object by the laws of physics, in world units, seconds and degrees. The object may still be moved,
/// turned or given a new (upright) parent at any time: the body follows. Deactivating it brings it to a halt.
class RigidBody final : public Component {
public:
    static constexpr float GRAVITY = 9.81f;

    struct Settings {
        float mass = 1;
        float gravityScale = 1;
        float linearDamping = 0;
        float angularDamping = 0.05f;
    };

    enum class Constraints { NONE, FREEZE_ROTATION, FREEZE_ALL };

    RigidBody() = default;
    explicit RigidBody(const Settings& bodySettings) : settings(bodySettings) {}

    const Settings settings{};

    /// A body that is not simulated stays where it is, meets nothing and costs nothing.
    void SetSimulated(bool simulated);
    bool IsSimulated() const { return _simulated; }

    void SetConstraints(Constraints constraints);

    /// Keeps the object this far above its body, which is what collides: it lands that much higher up the screen,
    /// as if further back on the floor or on top of a heap. Setting it leaves the object where it is.
    void SetElevation(float elevation);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    /// Degrees a second, anticlockwise.
    float Spin() const { return _spin; }
    void SetSpin(float spin) { _spin = spin; }

    // Forces act through the next step.
    void AddForce(Vec2 force) { _force += force; }
    void AddTorque(float torque) { _torque += torque; }
    void AddImpulse(Vec2 impulse) { _velocity += impulse / settings.mass; }

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float rotation = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Enlist();
    void FollowObject();
    void BeforeStep(b2Body& body);
    void AfterStep(const b2Body& body);
    /// Puts the object that share of the way through the latest step.
    void Show(float share);

    Pose _previous;
    Pose _current;
    Pose _shown;
    Vec2 _shownInParent;
    Vec2 _velocity;
    Vec2 _force;
    Vec2 _elevation;
    float _spin = 0;
    float _torque = 0;
    Constraints _constraints = Constraints::NONE;
    bool _simulated = true;
    bool _listed = false;
    bool _needsNewBody = true;
    bool _moved = false;  ///< From outside, since the latest step.
};

}  // namespace henvale
