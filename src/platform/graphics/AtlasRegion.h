#pragma once

#include "platform/math/Rect.h"

struct SDL_Texture;

namespace henvale {

/// Where a picture's pixels lie. Its clear margins are neither stored nor drawn.
struct AtlasRegion {
    SDL_Texture* texture = nullptr;  ///< Null when there is nothing to draw.
    Rect visible;                    ///< The part of the picture that is stored, in its own uv.
    Vec2 origin;
    Vec2 extent;
    bool opaque = false;
    bool plain = false;  ///< White all over.

    Vec2 ToTexture(Vec2 uv) const { return origin + uv * extent; }
};

}  // namespace henvale
