#pragma once

#include "platform/scene/Template.h"

namespace henvale {

class ObjectPool;

/// Adds the pool of eggs, and the floor and walls that they land on, to a scene.
ObjectPool& AddEggPool(SceneObject& screen);
/// "Roast": what is left of an exploded hen.
Template RoastTemplate();

}  // namespace henvale
