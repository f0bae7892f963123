#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/effects/TransformBounce.h"

namespace henvale {
class Clip;
}

namespace henvale::kit {

/// Plays the clip each time that the object is activated. It moves the picture only: touches and rules do not see it.
void Animate(SceneObject& object, const Clip& clip);

// Ready-made motions. Those that scale an object replace each other, and so do those marked as animated: put a second
// one on a child.

/// Springs up from nothing each time that the object is activated. Animated.
void PopIn(SceneObject& object, float delay = 0);
/// Floats up and down. Animated.
void Bob(SceneObject& object, float height = 8, float period = 2.2f);
/// Shakes its head now and then, to be noticed. Animated.
void Wiggle(SceneObject& object, float period = 2.4f);
/// Swells and shrinks. Animated.
void Throb(SceneObject& object, float amount = 0.06f, float period = 1.2f);
/// Turns, anticlockwise. Animated.
void Spin(SceneObject& object, float degreesPerSecond);
/// Destroys the object after so many seconds.
void Expire(SceneObject& object, float seconds);
/// Swells to `peak` and springs back at each `BounceOnce`.
TransformBounce& Bounce(SceneObject& object, float peak = 1.15f, float seconds = 0.22f);

}  // namespace henvale::kit
