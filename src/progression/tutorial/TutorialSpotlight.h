#pragma once

#include "platform/scene/Graphic.h"

namespace henvale {

/// Dims the screen around the tutorial's target. It is no part of the overlay, which is hidden for a frame between
/// steps: so it glides from one target to the next, and fades out after the last.
class TutorialSpotlight final : public Graphic {
public:
    Color rimColor;

    void Draw(Painter& painter, const DrawItem& item) override;

    /// How much of the farm it hides, from 0 to its colour's alpha.
    float Opacity() const { return color.a * _dimness; }
    /// The hole and the rim around it, on the screen.
    Rect Frame() const;

private:
    /// Each frame, drawn or not, so that the dimmer is where it would be seen.
    void LateUpdate() override;

    Rect _hole;
    float _dimness = 0;  ///< From 0 to 1, as is the next.
    float _rimOpacity = 0;
    double _lastTime = 0;
};

}  // namespace henvale
