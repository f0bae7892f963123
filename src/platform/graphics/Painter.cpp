/*
 * Turns what a graphic draws into clipped, tinted polygons for the batch. Paint sets the clip and
 * alpha for one item and calls its graphic, which picks a region with UseSprite or UseGlyph and
 * then calls Fill as often as it needs. Without a region Fill does nothing.
 */
#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Atlas.h"
#include "platform/graphics/Batch.h"
#include "platform/graphics/Polygon.h"
#include "platform/graphics/Variant.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Graphic.h"

namespace henvale {

void Painter::Paint(const DrawItem& item) {
    _clip = item.clip.Intersection({{}, _batch.View().canvasSize});
    _alpha = item.alpha;
    // Cleared so that no graphic paints with the picture of the one before.
    _region = nullptr;
    if (_alpha > 0 && !_clip.IsEmpty()) item.graphic->Draw(*this, item);
}

void Painter::Quad(Sprite sprite, const Affine& toScreen, const Rect& rect, Color color, Blend blend) {
    if (color.a <= 0 || !IsVisible(toScreen.Bounds(rect))) return;
    const Vec2 shown = rect.Size() * Vec2{toScreen.xAxis.Length(), toScreen.yAxis.Length()};
    const Vec2 own = sprite.Size();
    // The larger ratio wins, so neither side is short of detail: 100 by 50 shown at 200 by 50 asks
    // for scale 2.
    UseSprite(sprite, own.x > 0 ? std::max(shown.x / own.x, shown.y / own.y) : 1);
    Fill(toScreen, rect, color, blend);
}

void Painter::UseSprite(Sprite sprite, float scale, const Recolour& recolour) {
    const Variant variant(recolour);
    _region = &_atlas.RegionOf(sprite, scale, variant);
    _regionTint = sprite ? variant.Remainder() : Color{}.WithAlpha(recolour.material.alpha);
}

Rect Painter::UseGlyph(int glyph, float size, const GlyphStyle& style) {
    const Atlas::Glyph& stored = _atlas.GlyphOf(glyph, size, style);
    _region = &stored.region;
    _regionTint = {};
    return stored.bounds;
}

void Painter::Fill(const Affine& toScreen, const Rect& rect, Color color, Blend blend) {
    if (!_region) return;
    const Rect& uv = _region->visible;
    // Just the visible part is drawn, at its place: u from 0.1 to 0.9 covers 10 to 90 of a rect
    // 100 wide.
    Polygon quad({rect.min + rect.Size() * uv.min, rect.min + rect.Size() * uv.max}, uv, color);
    quad.Transform(toScreen);
    Fill(quad.Corners(), blend);
}

void Painter::Fill(std::span<const Vertex> corners, Blend blend) {
    if (!_region || !_region->texture) return;
    Polygon polygon(corners);
    polygon.KeepWithin(&Vertex::uv, _region->visible);
    // The clip is in screen units, so the corners must arrive already transformed.
    polygon.KeepWithin(&Vertex::position, _clip);
    if (polygon.IsEmpty()) return;

    const Color tint = _regionTint.WithAlpha(_regionTint.a * _alpha);
    for (Vertex& corner : polygon.Corners()) corner.color = corner.color * tint;
    _batch.Add(*_region, polygon.Corners(), blend);
}

Vec2 Painter::SnapToPixel(Vec2 point) const {
    const Vec2 pixel = _batch.View().ToPixel(point);
    // At 2 pixels a unit and without bars, 10.3 becomes 20.6, then 21, then 10.5.
    return _batch.View().ToScreen({std::round(pixel.x), std::round(pixel.y)});
}

}  // namespace henvale
