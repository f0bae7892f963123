/*
 * Draws a sprite as patches, cuts them to the share that is filled and hands them to the painter.
 * SpriteShape lays out the patches in the object's own space, where the cuts for a straight or
 * radial fill are made; the corners are then carried to the screen. A picture at rest is shifted
 * to whole pixels, which needs the place of the draw before.
 */
#include "platform/graphics/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Polygon.h"
#include "platform/graphics/SpriteShape.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace henvale {
namespace {

bool IsRadial(Fill fill) {
    return fill == Fill::CLOCKWISE || fill == Fill::ANTICLOCKWISE;
}

Rect FilledPart(Rect bounds, Fill fill, float amount) {
    const Vec2 missing = bounds.Size() * (1 - amount);
    switch (fill) {
        case Fill::RIGHT_TO_LEFT: return bounds.Inset({.left = missing.x});
        case Fill::BOTTOM_TO_TOP: return bounds.Inset({.top = missing.y});
        case Fill::TOP_TO_BOTTOM: return bounds.Inset({.bottom = missing.y});
        default: return bounds.Inset({.right = missing.x});
    }
}

/// Keeps what a radial fill covers of the first (0) or second (1) half of its turn. Each half is convex.
void KeepSector(Polygon& polygon, Vec2 centre, Fill fill, float amount, int half) {
    // An amount of 0.75 gives the first half min(1.5, 1) = 1, a whole half turn, and the second
    // 0.5, a quarter turn on from six o'clock. The second half needs an amount above 0.5, or the
    // sweep is negative.
    const float sweep = std::min(amount * 2 - static_cast<float>(half), 1.0f) * PI;
    const Vec2 turn = Vec2{fill == Fill::CLOCKWISE ? 1.0f : -1.0f, 1} * (half == 0 ? 1.0f : -1.0f);
    const Vec2 hand{std::sin(sweep), std::cos(sweep)};
    polygon.Keep([&](const Vertex& vertex) { return (vertex.position.x - centre.x) * turn.x; });
    polygon.Keep([&](const Vertex& vertex) {
        // Mirrored so that each half runs clockwise from twelve o'clock; what lies up to the hand
        // is kept.
        const Vec2 offset = (vertex.position - centre) * turn;
        return hand.x * offset.y - hand.y * offset.x;
    });
}

}  // namespace

void Image::SetNativeSize() {
    SceneObject& object = Object();
    // Anchors at 0 and 1 with a pivot of 0.5 both go to 0.5. With the anchors together, sizeDelta
    // is the whole size.
    object.anchorMin = object.anchorMax = object.anchorMin + (object.anchorMax - object.anchorMin) * object.pivot;
    object.sizeDelta = sprite.Size();
}

// A picture that stands still is put on whole pixels, where it is sharpest. One that moves is not, or it would jerk.
Affine Image::SharpenedAtRest(const Painter& painter, const Affine& toScreen, Vec2 corner) {
    const Vec2 place = toScreen.Apply(corner);
    // The first draw counts as at rest. The unsnapped place is what is stored, so snapping cannot
    // look like movement.
    const bool atRest = _lastDrawnAt.value_or(place) == place;
    _lastDrawnAt = place;
    if (!atRest || !sprite || toScreen.xAxis != Vec2{1, 0} || toScreen.yAxis != Vec2{0, 1}) return toScreen;
    return {.origin = toScreen.origin + painter.SnapToPixel(place) - place};
}

void Image::Draw(Painter& painter, const DrawItem& item) {
    if (color.a <= 0 || material.alpha <= 0 || !(fillAmount > 0)) return;
    const SpriteShape shape(sprite, fit, sliceScale, item.rect);
    if (shape.Patches().empty() || !painter.IsVisible(item.toScreen.Bounds(shape.Bounds()))) return;

    const Affine toScreen = SharpenedAtRest(painter, item.toScreen, shape.Bounds().min);
    painter.UseSprite(sprite, shape.ScaleOnScreen(toScreen),
                      {material, greyscale ? Recolour::Mode::GREYSCALE : Recolour::Mode::COLOUR});

    const bool partial = fillAmount < 1;
    const int pieces = partial && IsRadial(fill) && fillAmount > 0.5f ? 2 : 1;
    for (const SpriteShape::Patch& patch : shape.Patches()) {
        for (int piece = 0; piece < pieces; ++piece) {
            Polygon polygon(patch.rect, patch.uv, greyscale ? color.Greyed() : color);
            // Centre and bounds are the whole shape's, so that the patches of a nine-slice are cut
            // as one picture.
            if (partial && IsRadial(fill)) {
                KeepSector(polygon, shape.Bounds().Centre(), fill, fillAmount, piece);
            } else if (partial) {
                polygon.KeepWithin(&Vertex::position, FilledPart(shape.Bounds(), fill, fillAmount));
            }
            polygon.Transform(toScreen);
            painter.Fill(polygon.Corners(), blend);
        }
    }
}

// _lastDrawnAt is left out, so the copy's first draw counts as at rest.
void Image::CopyTo(SceneObject& copy) const {
    Image& twin = copy.Add<Image>(sprite, color);
    twin.touchable = touchable;
    twin.touchInsets = touchInsets;
    twin.fit = fit;
    twin.sliceScale = sliceScale;
    twin.fill = fill;
    twin.fillAmount = fillAmount;
    twin.blend = blend;
    twin.greyscale = greyscale;
    twin.material = material;
    twin.SetEnabled(IsEnabled());
}

}  // namespace henvale
