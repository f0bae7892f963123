#pragma once

#include <vector>

#include "platform/graphics/Gradient.h"
#include "platform/graphics/Painter.h"
#include "platform/scene/Graphic.h"

namespace henvale {

/// Draws a tapering ribbon with soft edges along the way that its object has lately moved.
class TrailRenderer final : public Graphic {
public:
    Gradient gradient;       ///< From the head (0) to the tail (1).
    float lifetime = 0.25f;  ///< Seconds that each point of the way stays.
    float startWidth = 22;   ///< At the head, in canvas units.
    float endWidth = 0;
    float minPointDistance = 4;
    Blend blend = Blend::NORMAL;

    /// Forgets the way so far. Call it when the object jumps, so that no streak joins the two places.
    void Clear() { _points.clear(); }

    void Draw(Painter& painter, const DrawItem& item) override;

private:
    struct Point {
        Vec2 position;  ///< On the screen.
        double time;
    };

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    std::vector<Point> _points;  ///< Oldest first.
};

}  // namespace henvale
