/*
 * Pushes the body by dir times amt, and does nothing without a body.
 */
#include "ui/sprites/ImpulseOnStart.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void ImpulseOnStart::Start() {
    if (auto* body = Object().Get<RigidBody>()) body->AddImpulse(dir * amt);
}

}  // namespace henvale
