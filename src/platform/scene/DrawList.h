#pragma once

#include <vector>

#include "platform/math/Affine.h"

namespace henvale {

class Graphic;
class SceneObject;

/// A graphic with all that it inherits from the tree.
struct DrawItem {
    Graphic* graphic;
    Affine toScreen;  ///< From the object's own space.
    Rect rect;        ///< The object's rectangle, in its own space.
    Rect clip;        ///< On the screen.
    float alpha;      ///< Of the canvas groups above it.
    bool blocksTouches;
    int layer;
    int order;
    int sequence;  ///< Its place in tree order.

    /// Whether a touch at that screen point lands on this item.
    bool Catches(Vec2 screenPoint) const;
};

/// The scene's enabled graphics, back to front. Drawing and the hit test share it, so what is on top is touched.
/// Keep one and collect into it again, and it allocates nothing. Items are valid until the scene next changes.
class DrawList {
public:
    /// Leaves out everything below an object that is wholly transparent and lets touches through, or that is parked
    /// more than a screen's width beyond the left or right edge.
    const std::vector<DrawItem>& Collect();

    /// The topmost touchable graphic at a screen point.
    static Graphic* HitTest(Vec2 screenPoint);

private:
    template <class Sink>
    static void Walk(const SceneObject& object, const DrawItem& parent, Sink& sink);
    template <class Sink>
    static void WalkScene(Sink sink);

    std::vector<DrawItem> _items;
};

}  // namespace henvale
