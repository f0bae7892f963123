/*
 * Works out which rectangles a sprite fills and which part of the picture goes in each. The
 * constructor settles the bounds, then either slices or lays down a single patch; an empty
 * rectangle leaves no patches. The scale stored on the way later tells ScaleOnScreen how much
 * detail is needed.
 */
#include "platform/graphics/SpriteShape.h"

#include <algorithm>

namespace henvale {

SpriteShape::SpriteShape(Sprite sprite, Fit fit, float sliceScale, const Rect& rect)
    : _bounds(rect.Size() == Vec2{} ? Rect::Around({}, sprite.Size()) : rect) {
    if (_bounds.IsEmpty()) return;
    if (fit == Fit::AUTO && sprite.IsSliced()) {
        Slice(sprite, sliceScale);
        return;
    }

    // The empty sprite has no size to divide by and keeps scale 1.
    if (const Vec2 own = sprite.Size(); own.x > 0) _scale = {_bounds.Size().x / own.x, _bounds.Size().y / own.y};
    if (fit == Fit::KEEP_ASPECT && sprite) {
        // A sprite of 100 by 50 in 300 by 100 has scales 3 and 2; it takes 2 and covers 200 by 100
        // in the middle.
        _scale = Vec2::All(std::min(_scale.x, _scale.y));
        _bounds = Rect::Around(_bounds.Centre(), sprite.Size() * _scale);
    }
    _patches[_count++] = {_bounds, {{0, 0}, {1, 1}}};
}

void SpriteShape::Slice(Sprite sprite, float sliceScale) {
    const Insets slices = sprite.Slices();
    const Vec2 lower{slices.left, slices.bottom};
    const Vec2 upper{slices.right, slices.top};
    const Vec2 borders = lower + upper;

    // The corners shrink alike both ways, so that they stay round.
    float scale = sliceScale;
    // Borders of 40 and 40 in a width of 60 bring the scale down to 0.75, so that they meet
    // instead of overlapping.
    if (borders.x > 0) scale = std::min(scale, _bounds.Size().x / borders.x);
    if (borders.y > 0) scale = std::min(scale, _bounds.Size().y / borders.y);
    _scale = Vec2::All(scale);

    const Vec2 perUnit{1 / sprite.Size().x, 1 / sprite.Size().y};
    const Vec2 cuts[] = {_bounds.min, _bounds.min + lower * scale, _bounds.max - upper * scale, _bounds.max};
    // The uv cuts ignore the scale, because a border is the same share of the picture however
    // large it is drawn.
    const Vec2 uvCuts[] = {{0, 0}, lower * perUnit, Vec2{1, 1} - upper * perUnit, {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            // A missing border or a squeezed-out middle leaves an empty cell, which needs no
            // patch.
            if (!cell(cuts).IsEmpty()) _patches[_count++] = {cell(cuts), cell(uvCuts)};
        }
    }
}

float SpriteShape::ScaleOnScreen(const Affine& toScreen) const {
    // The larger axis decides, so neither direction is short of detail.
    return std::max(_scale.x * toScreen.xAxis.Length(), _scale.y * toScreen.yAxis.Length());
}

}  // namespace henvale
