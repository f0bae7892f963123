/*
 * Draws a slanted band of light that crosses a sprite's shape and then rests. The time since
 * enabling gives the band's place, each patch is cut into strips at the stops of PROFILE, and the
 * strength at a strip's corners sets their alpha, which blends evenly between them.
 */
#include "platform/graphics/MaskedGlow.h"

#include <cmath>

#include "platform/graphics/Polygon.h"
#include "platform/graphics/SpriteShape.h"
#include "platform/math/Curve.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

/// How far the band leans to the right for each unit up.
constexpr float SLANT = 0.45f;

/// The band's strength across its width: a broad streak, and a thin one behind it.
struct Stop {
    // A share of the band's width, rising from stop to stop, as Draw divides by the difference.
    float across;
    float strength;
};
constexpr Stop PROFILE[] = {{0, 0},    {0.06f, 0.7f}, {0.16f, 0.7f}, {0.22f, 0},
                            {0.3f, 0}, {0.45f, 1},    {0.85f, 1},    {1, 0}};

// Points on one slanted line share a value: (0, 0) and (45, 100) both give 0.
float AlongSweep(Vec2 point) {
    return point.x - point.y * SLANT;
}

}  // namespace

void MaskedGlow::TakeShapeOf(const Image& image) {
    sprite = image.sprite;
    fit = image.fit;
    sliceScale = image.sliceScale;
}

void MaskedGlow::OnEnable() {
    _startTime = Time::Now();
}

void MaskedGlow::Draw(Painter& painter, const DrawItem& item) {
    // With 0.7 s of sweep and 0.9 s of rest, 2 s after the start is 0.4 s into the second sweep.
    // Subtracting as doubles keeps the precision in a long session.
    const auto elapsed = static_cast<float>(std::fmod(Time::Now() - _startTime, sweepSeconds + restSeconds));
    if (color.a <= 0 || !(elapsed < sweepSeconds)) return;
    const SpriteShape shape(sprite, fit, sliceScale, item.rect);
    const Rect& bounds = shape.Bounds();
    if (!painter.IsVisible(item.toScreen.Bounds(bounds))) return;

    // Runs from wholly before the shape's top left corner to just past its bottom right: a square
    // of 100 from (0, 0) and a width of 70 give -115 to 100.
    const float bandStart = Lerp(AlongSweep({bounds.min.x, bounds.max.y}) - bandWidth,
                                 AlongSweep({bounds.max.x, bounds.min.y}), Eased(Ease::SMOOTH, elapsed / sweepSeconds));
    const auto across = [&](const Vertex& vertex) { return (AlongSweep(vertex.position) - bandStart) / bandWidth; };

    painter.UseSprite(sprite, shape.ScaleOnScreen(item.toScreen), {.mode = Recolour::Mode::SILHOUETTE});
    for (const SpriteShape::Patch& patch : shape.Patches()) {
        for (std::size_t index = 1; index < std::size(PROFILE); ++index) {
            const Stop& from = PROFILE[index - 1];
            const Stop& to = PROFILE[index];
            Polygon strip(patch.rect, patch.uv, color);
            strip.Keep([&](const Vertex& vertex) { return across(vertex) - from.across; });
            strip.Keep([&](const Vertex& vertex) { return to.across - across(vertex); });
            for (Vertex& corner : strip.Corners()) {
                // Done before Transform, as across reads positions in the object's space.
                corner.color.a *=
                    Lerp(from.strength, to.strength, (across(corner) - from.across) / (to.across - from.across));
            }
            strip.Transform(item.toScreen);
            painter.Fill(strip.Corners());
        }
    }
}

void MaskedGlow::CopyTo(SceneObject& copy) const {
    MaskedGlow& twin = copy.Add<MaskedGlow>();
    twin.color = color;
    twin.sprite = sprite;
    twin.fit = fit;
    twin.sliceScale = sliceScale;
    twin.sweepSeconds = sweepSeconds;
    twin.restSeconds = restSeconds;
    twin.bandWidth = bandWidth;
    twin.SetEnabled(IsEnabled());
}

}  // namespace henvale
