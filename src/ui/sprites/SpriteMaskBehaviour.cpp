/*
 * Resets position and scale every frame, so the picture follows its parent's size.
 */
#include "ui/sprites/SpriteMaskBehaviour.h"

#include "platform/scene/SceneObject.h"

namespace henvale {

void SpriteMaskBehaviour::Update() {
    Object().position = {};
    if (const SceneObject* parent = Object().Parent()) Object().scale = parent->Size();
}

}  // namespace henvale
