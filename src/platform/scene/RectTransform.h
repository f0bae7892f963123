#pragma once

#include "platform/math/Affine.h"

namespace henvale {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// Where an object sits in its parent's rectangle, in canvas units with y up. By default it is a point at the
/// parent's centre. The parent of a root object is the screen.
struct RectTransform {
    Vec2 position;   ///< Of the pivot, from the anchors.
    Vec2 sizeDelta;  ///< Added to the span of the anchors; simply the size while they coincide.
    Vec2 anchorMin = Anchor::CENTRE;
    Vec2 anchorMax = Anchor::CENTRE;
    Vec2 pivot = Anchor::CENTRE;  ///< The origin of the object's own space: it turns and scales about this.
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees, anticlockwise.

    /// The rectangle in the object's own space.
    constexpr Rect RectIn(const Rect& parent) const {
        const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
        return {-(size * pivot), size - size * pivot};
    }

    /// The point of the parent's space that `position` counts from.
    constexpr Vec2 AnchorPointIn(const Rect& parent) const {
        return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    }

    Affine ToParent(const Rect& parent) const {
        return Affine::From(AnchorPointIn(parent) + position, rotation, scale);
    }
};

}  // namespace henvale
