/*
 * Clips a convex polygon in place, one half-plane at a time. Keep measures a signed depth for the
 * corners and calls Cut only if one lies outside; KeepWithin chains four such cuts for a
 * rectangle's sides. The corners must stay in order round the outline, since Cut treats neighbours
 * in the array as joined by an edge.
 */
#include "platform/graphics/Polygon.h"

#include <utility>

namespace henvale {

Polygon::Polygon(std::span<const Vertex> corners) {
    for (const Vertex& corner : corners) Append(corner);
}

Polygon::Polygon(const Rect& rect, const Rect& uv, Color color) {
    Append({rect.min, uv.min, color});
    Append({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color});
    Append({rect.max, uv.max, color});
    Append({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
}

void Polygon::Append(const Vertex& corner) {
    if (_count < CAPACITY) _corners[_count++] = corner;
}

void Polygon::Cut(const Depths& depths) {
    // Append overwrites _corners during the walk, so the edges are read from a copy.
    const std::array<Vertex, CAPACITY> old = _corners;
    const std::size_t oldCount = _count;
    _count = 0;
    for (std::size_t index = 0; index < oldCount; ++index) {
        const std::size_t next = (index + 1) % oldCount;
        if (depths[index] >= 0) Append(old[index]);
        // Only strictly opposite signs make a crossing. A corner at depth 0 was kept just above,
        // and a crossing there would double it.
        if (!(depths[index] * depths[next] < 0)) continue;

        // Always measured from the kept end, so that two pieces that share an edge are cut at the very same point.
        const auto [in, out] = depths[index] > 0 ? std::pair(index, next) : std::pair(next, index);
        // Depths 3 and -1 give t = 3 / (3 + 1) = 0.75.
        const float t = depths[in] / (depths[in] - depths[out]);
        Append({Lerp(old[in].position, old[out].position, t), Lerp(old[in].uv, old[out].uv, t),
                Lerp(old[in].color, old[out].color, t)});
    }
}

void Polygon::KeepWithin(Vec2 Vertex::*coordinate, const Rect& bounds) {
    Keep([&](const Vertex& vertex) { return (vertex.*coordinate).x - bounds.min.x; });
    Keep([&](const Vertex& vertex) { return bounds.max.x - (vertex.*coordinate).x; });
    Keep([&](const Vertex& vertex) { return (vertex.*coordinate).y - bounds.min.y; });
    Keep([&](const Vertex& vertex) { return bounds.max.y - (vertex.*coordinate).y; });
}

void Polygon::Transform(const Affine& mapping) {
    for (Vertex& corner : Corners()) corner.position = mapping.Apply(corner.position);
}

}  // namespace henvale
