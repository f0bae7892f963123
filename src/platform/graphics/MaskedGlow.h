#pragma once

#include "platform/graphics/Image.h"

namespace henvale {

/// A sheen that sweeps again and again across a sprite's shape, in its object's rectangle. The sprite itself is not
/// drawn, and its ink does not shine. The first sweep starts when it is enabled; `color` is the sheen's.
class MaskedGlow final : public Graphic {
public:
    MaskedGlow() { color.a = 0.55f; }

    Sprite sprite;  ///< Without one, the shape is the rectangle.
    Fit fit = Fit::AUTO;
    float sliceScale = 1;
    float sweepSeconds = 0.7f;
    float restSeconds = 0.9f;
    float bandWidth = 70;  ///< In canvas units.

    /// Takes the image's sprite and the way that it is fitted.
    void TakeShapeOf(const Image& image);

    void Draw(Painter& painter, const DrawItem& item) override;

private:
    void OnEnable() override;
    void CopyTo(SceneObject& copy) const override;

    double _startTime = 0;
};

}  // namespace henvale
