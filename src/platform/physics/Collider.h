#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

/// The solid shape of its object, in world units whatever the object's scale; one to an object. Without a rigid body
/// beside it, it is a wall or floor that stays with its object. The object's layer decides what it meets.
class Collider final : public Component {
public:
    enum class Shape {
        CIRCLE,  ///< As wide as `size.x`.
        EGG,     ///< Upright, with the pointed end at the top.
        BOX,
        EDGE,  ///< A line from `-size / 2` to `size / 2`, for walls and floors only.
    };

    struct Settings {
        Shape shape = Shape::CIRCLE;
        Vec2 size{1, 1};
        Vec2 offset;
        float bounce = 0;  ///< From 0 to 1. The bouncier of two colliders counts.
        float friction = 0.4f;
    };

    explicit Collider(const Settings& colliderSettings) : settings(colliderSettings) {}

    const Settings settings;

private:
    friend class PhysicsWorld;

    void OnEnable() override;

    bool _listed = false;
};

}  // namespace henvale
