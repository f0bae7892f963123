#pragma once

#include <span>

#include "platform/graphics/HsvMaterial.h"
#include "platform/graphics/Sprite.h"
#include "platform/math/Affine.h"
#include "platform/math/Color.h"

namespace henvale {

class Atlas;
class Batch;
struct AtlasRegion;
struct DrawItem;
struct GlyphStyle;

/// Additive drawing brightens what is below it. Mixing the two costs no draw call.
enum class Blend { NORMAL, ADDITIVE };

struct Vertex {
    Vec2 position;  ///< A screen point.
    Vec2 uv;        ///< A point of the sprite, from (0, 0) at its lower left to (1, 1).
    Color color;
};

/// Which version of a sprite's pixels to draw with.
struct Recolour {
    enum class Mode { COLOUR, GREYSCALE, SILHOUETTE };

    HsvMaterial material;
    Mode mode = Mode::COLOUR;  ///< A silhouette is white wherever the picture is neither clear nor ink.
};

/// What a `Graphic` draws with. It applies the item's clipping and canvas group alpha by itself, and culls what is
/// out of sight. The empty sprite paints plain colour.
class Painter {
public:
    Painter(Atlas& atlas, Batch& batch) : _atlas(atlas), _batch(batch) {}

    /// The whole sprite, stretched over `rect` of the space that `toScreen` maps.
    void Quad(Sprite sprite, const Affine& toScreen, const Rect& rect, Color color, Blend blend = Blend::NORMAL);

    // For graphics that cut one picture into several pieces: choose the picture, then fill with it.

    /// `scale` is the size on the screen as a share of the sprite's own.
    void UseSprite(Sprite sprite, float scale = 1, const Recolour& recolour = {});
    /// `size` is the font size on the screen. Returns the rectangle to fill, in font sizes from the pen.
    Rect UseGlyph(int glyph, float size, const GlyphStyle& style);
    /// A convex polygon of at most `Polygon::MOST_CORNERS` corners.
    void Fill(std::span<const Vertex> corners, Blend blend = Blend::NORMAL);
    void Fill(const Affine& toScreen, const Rect& rect, Color color, Blend blend = Blend::NORMAL);

    /// Whether anything within that screen rectangle could be seen.
    bool IsVisible(const Rect& screenRect) const { return !screenRect.Intersection(_clip).IsEmpty(); }
    /// The screen point nearest to `point` that lies on a corner of the display's pixels.
    Vec2 SnapToPixel(Vec2 point) const;

    /// Draws one graphic of the scene.
    void Paint(const DrawItem& item);

private:
    Atlas& _atlas;
    Batch& _batch;
    Rect _clip;
    float _alpha = 1;
    const AtlasRegion* _region = nullptr;
    Color _regionTint;
};

}  // namespace henvale
