#include "ui/effects/TransformEffectHandler.h"

#include "platform/scene/SceneObject.h"

namespace henvale {

void TransformEffectHandler::TriggerEffect() {
    // A running effect jumps to its end first, or the new one would take a half-way pose for its goal.
    StopAllRoutines();
    if (effectDataScale) StartRoutine(effectDataScale->StartEffect(*this));
    if (effectDataAnchor) StartRoutine(effectDataAnchor->StartEffect(*this));
}

void TransformEffectHandler::OnEnable() {
    if (playOnAwake) TriggerEffect();
}

void TransformEffectHandler::OnDisable() {
    StopAllRoutines();
    Object().scale = {1, 1};
}

}  // namespace henvale
