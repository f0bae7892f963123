#pragma once

#include <optional>

#include "platform/controls/Layout.h"
#include "platform/input/Pointer.h"

namespace henvale {

/// A window onto a longer child. It follows a drag, glides on, springs back from its ends and takes the wheel.
class ScrollView final : public PointerHandler {
public:
    /// Makes `viewport` a clipped, touchable scroll view with a child "Content" that spans it from its top (or left)
    /// edge. Give the content a layout with `.fit = true`, or a length.
    static ScrollView& AddTo(SceneObject& viewport, Axis axis = Axis::VERTICAL);

    explicit ScrollView(Axis axis = Axis::VERTICAL) : _axis(axis) {}

    /// A direct child. Its position may also be set from outside; beyond an end it springs back.
    Handle<SceneObject> content;

    /// How far the content has been scrolled from its start, in canvas units.
    float Offset() const;
    float MaxOffset() const;

    /// Brings the layout up to date, stops any motion and jumps there, or as near as the ends allow.
    void ScrollTo(float offset);
    /// The same, to put the leading edge of `item`, a descendant of the content, `margin` inside the view's.
    void ScrollTo(const SceneObject& item, float margin = 0);

    void OnPointer(const PointerEvent& event) override;
    bool TakesPresses() const override { return false; }
    bool TakesDrag(Vec2 direction) const override;

private:
    void OnDisable() override;
    void LateUpdate() override;

    /// The part of a vector in the view's space that scrolls forwards.
    float Forwards(Vec2 vector) const;
    float DistanceFromStart(const SceneObject& object) const;
    float Overshoot(float offset) const;
    float Length(const SceneObject& object) const;
    void SetOffset(float offset);
    void Drag(Vec2 screenDelta);
    void Glide(float seconds);
    bool IsTouched() const;

    Axis _axis;
    std::optional<int> _finger;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    float _wheelTravel = 0;  ///< Still to be scrolled.
};

}  // namespace henvale
