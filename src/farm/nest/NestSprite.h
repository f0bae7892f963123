#pragma once

#include "platform/graphics/Sprite.h"

namespace henvale {

/// The picture of a nest, in the two halves that the hen sits between.
struct NestSprite {
    Sprite back;
    Sprite front;
};

}  // namespace henvale
