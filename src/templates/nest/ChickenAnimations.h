#pragma once

#include "platform/animation/AnimationGraph.h"

namespace henvale {

/// The graphs that `ItemSpriteBehaviour` drives. They name the parts of the rigs in ChickenTemplate.cpp.
SharedAnimationGraph HenGraph();
SharedAnimationGraph HatchingEggGraph();

}  // namespace henvale
