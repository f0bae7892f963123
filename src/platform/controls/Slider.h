#pragma once

#include "platform/controls/Control.h"

namespace henvale {

/// A value along the width of its object. Without a touchable graphic it is a progress bar.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Stretched over its parent; its right anchor follows the value, and it is hidden at the minimum.
    Handle<SceneObject> fill;
    /// Anchored at the value's place along its parent.
    Handle<SceneObject> knob;
    std::function<void(float)> onValueChanged;

    float Value() const { return Clamp(_value, minValue, maxValue); }
    /// The value as a share of the range.
    float Fraction() const;
    /// Clamps to the range.
    void SetValue(float value);

    bool TakesDrag(Vec2 direction) const override;

private:
    void Awake() override { ShowValue(); }
    void OnInput(const PointerEvent& event) override;
    void ShowValue();

    float _value = 0;
};

}  // namespace henvale
