#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Marks an egg that is only a picture, and no part of the pile.
class SpriteEggBehaviour final : public Component {};

}  // namespace henvale
