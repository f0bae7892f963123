#pragma once

#include <array>
#include <span>

#include "platform/graphics/Image.h"

namespace henvale {

/// The pieces in which a sprite covers a rectangle: one, or up to nine.
class SpriteShape {
public:
    struct Patch {
        Rect rect;
        Rect uv;
    };

    /// A `rect` that is a bare point stands for the sprite's own size about the origin.
    SpriteShape(Sprite sprite, Fit fit, float sliceScale, const Rect& rect);

    const Rect& Bounds() const { return _bounds; }
    std::span<const Patch> Patches() const { return {_patches.data(), _count}; }
    /// How large the sprite's details come out on the screen, as a share of their own size.
    float ScaleOnScreen(const Affine& toScreen) const;

private:
    void Slice(Sprite sprite, float sliceScale);

    Rect _bounds;
    Vec2 _scale{1, 1};
    std::array<Patch, 9> _patches;
    std::size_t _count = 0;
};

}  // namespace henvale
