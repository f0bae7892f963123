#pragma once

#include <array>
#include <span>

#include "platform/graphics/Painter.h"

namespace henvale {

/// A convex polygon that can be cut down without allocating. A cut blends the uv and the colour of the corners.
class Polygon {
public:
    /// The painter makes up to eight cuts of its own, and each can add a corner.
    static constexpr int MOST_CORNERS = 8;

    explicit Polygon(std::span<const Vertex> corners);
    Polygon(const Rect& rect, const Rect& uv, Color color);

    std::span<Vertex> Corners() { return {_corners.data(), _count}; }
    bool IsEmpty() const { return _count < 3; }

    /// Keeps the part in which `depth(vertex)`, a linear function, is not negative.
    template <class Depth>
    void Keep(Depth depth) {
        Depths depths;
        bool cut = false;
        for (std::size_t index = 0; index < _count; ++index) {
            depths[index] = depth(_corners[index]);
            cut |= !(depths[index] >= 0);
        }
        if (cut) Cut(depths);
    }

    /// Keeps the part in which the position, or the uv, is within `bounds`.
    void KeepWithin(Vec2 Vertex::*coordinate, const Rect& bounds);
    void Transform(const Affine& mapping);

private:
    static constexpr std::size_t CAPACITY = MOST_CORNERS + 8;
    using Depths = std::array<float, CAPACITY>;

    void Cut(const Depths& depths);
    void Append(const Vertex& corner);

    std::array<Vertex, CAPACITY> _corners;
    std::size_t _count = 0;
};

}  // namespace henvale
