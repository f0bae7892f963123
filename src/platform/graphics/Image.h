#pragma once

#include <optional>

#include "platform/graphics/Painter.h"
#include "platform/scene/Graphic.h"

namespace henvale {

/// How a sprite takes up its object's rectangle.
enum class Fit {
    AUTO,         ///< Nine-slice when the art has slices, otherwise stretched.
    STRETCH,      ///< Stretched, slices or not.
    KEEP_ASPECT,  ///< As large as fits, centred.
};

/// The way in which a partly filled image grows. The radial ones start at twelve o'clock.
enum class Fill { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM, CLOCKWISE, ANTICLOCKWISE };

/// Draws a sprite, multiplied by `color`, in its object's rectangle. On an object without a rectangle the sprite has
/// its own size, about the pivot. A negative scale mirrors it.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite picture, Color tint = {}) : sprite(picture) { color = tint; }

    Sprite sprite;  ///< Without one, the rectangle is filled with plain colour.
    Fit fit = Fit::AUTO;
    /// Scales the borders of a nine-slice. They also shrink by themselves where the rectangle is too small for them.
    float sliceScale = 1;
    Fill fill = Fill::LEFT_TO_RIGHT;
    float fillAmount = 1;  ///< The share that is drawn, from 0 to 1; the rest is cut off.
    Blend blend = Blend::NORMAL;
    bool greyscale = false;
    HsvMaterial material;

    /// Gives the object the sprite's own size, and draws its anchors together if they were apart.
    void SetNativeSize();

    void Draw(Painter& painter, const DrawItem& item) override;

protected:
    void CopyTo(SceneObject& copy) const override;

private:
    Affine SharpenedAtRest(const Painter& painter, const Affine& toScreen, Vec2 corner);

    std::optional<Vec2> _lastDrawnAt;
};

}  // namespace henvale
