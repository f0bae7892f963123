/*
 * Remembers where its object has been on the screen and draws a ribbon through those points.
 * LateUpdate drops expired points and appends new ones, which keeps them in order of age. Draw
 * sets a rib across the way at each point, joins neighbouring ribs on both sides of the middle and
 * rounds off the newest end.
 */
#include "platform/graphics/TrailRenderer.h"

#include <algorithm>
#include <array>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

/// The share of the ribbon's width that does not fade towards the edges.
constexpr float SOLID_CORE = 0.55f;
constexpr int CAP_SEGMENTS = 8;

/// A line across the ribbon, from its middle to one edge.
struct Rib {
    Vec2 middle;
    Vec2 toEdge;
    Color color;

    Vertex At(float share) const {
        return {middle + toEdge * share, {}, share > SOLID_CORE ? color.WithAlpha(0) : color};
    }
    Rib Mirrored() const { return {middle, -toEdge, color}; }
};

// Fills one half of the ribbon between two ribs: a core of full colour, then a strip whose alpha
// falls to 0 at the edge.
void Join(Painter& painter, const Rib& a, const Rib& b, Blend blend) {
    painter.Fill(std::array{a.At(0), b.At(0), b.At(SOLID_CORE), a.At(SOLID_CORE)}, blend);
    painter.Fill(std::array{a.At(SOLID_CORE), b.At(SOLID_CORE), b.At(1), a.At(1)}, blend);
}

void RoundOff(Painter& painter, Rib head, Blend blend) {
    // Eight turns of 22.5 degrees carry the rib from one edge round to the other.
    const Affine turn = Affine::From({}, -180.0f / CAP_SEGMENTS, {1, 1});
    for (int segment = 0; segment < CAP_SEGMENTS; ++segment) {
        const Rib next{head.middle, turn.Apply(head.toEdge), head.color};
        Join(painter, head, next, blend);
        head = next;
    }
}

}  // namespace

void TrailRenderer::LateUpdate() {
    const double now = Time::Now();
    // Points later than now go too, or a clock that was set back would keep them beyond their
    // lifetime.
    std::erase_if(_points, [&](const Point& point) { return now - point.time > lifetime || point.time > now; });
    const Vec2 position = Object().ScreenPosition();
    // An object at rest adds no points while one remains, so its ribbon runs out.
    if (_points.empty() || (position - _points.back().position).Length() >= minPointDistance) {
        _points.push_back({position, now});
    }
}

void TrailRenderer::Draw(Painter& painter, const DrawItem&) {
    const int last = Count(_points) - 1;
    if (last < 1) return;

    const auto ribAt = [&](int index) {
        // The direction comes from the neighbours on both sides, which softens corners; an end
        // point stands in for its own missing neighbour. The minimum length below avoids a
        // division by zero where they coincide.
        const Vec2 way = _points[std::min(index + 1, last)].position - _points[std::max(index - 1, 0)].position;
        // The tail always comes to its end, however young it is.
        const float age = index == 0 ? 1 : static_cast<float>(Time::Now() - _points[index].time) / lifetime;
        const float halfWidth = Lerp(startWidth, endWidth, age) / 2;
        return Rib{_points[index].position, Vec2{-way.y, way.x} * (halfWidth / std::max(way.Length(), 1e-3f)),
                   gradient.Evaluate(age) * color};
    };

    painter.UseSprite({});
    Rib older = ribAt(0);
    for (int index = 1; index <= last; ++index) {
        const Rib newer = ribAt(index);
        Join(painter, older, newer, blend);
        Join(painter, older.Mirrored(), newer.Mirrored(), blend);
        older = newer;
    }
    RoundOff(painter, older, blend);
}

}  // namespace henvale
