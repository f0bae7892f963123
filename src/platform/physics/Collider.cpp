/*
 * Hands a collider to the current engine's physics world when it is enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace henvale {

void Collider::OnEnable() {
    Engine::Current().System<PhysicsWorld>().Add(*this);
}

}  // namespace henvale
