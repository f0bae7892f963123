#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace henvale {

class Painter;
struct DrawItem;

/// A component that is drawn, or touched, or both. Several on one object are drawn in the order they were added.
class Graphic : public Component {
public:
    Color color;
    /// Catches touches in the object's rectangle, for the nearest pointer handler at or above it.
    bool touchable = false;
    /// Shrinks the touched rectangle; negative insets give small art a bigger target.
    Insets touchInsets;

    virtual void Draw(Painter& painter, const DrawItem& item) = 0;
};

/// An unseen rectangle that catches touches: a target, or a blocker where there is no handler.
class TouchArea final : public Graphic {
public:
    TouchArea() { touchable = true; }

    void Draw(Painter&, const DrawItem&) override {}
};

}  // namespace henvale
