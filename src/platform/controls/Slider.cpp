/*
 * Turns a pointer's place along the object's width into a value, and the value into the anchors of
 * the fill and the knob. Input goes through SetValue, which clamps, redraws and only then
 * notifies, so a callback finds the look already up to date.
 */
#include "platform/controls/Slider.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace henvale {

float Slider::Fraction() const {
    // An empty or reversed range gives 0 instead of a division by zero.
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValue(float value) {
    const float before = Value();
    // NaN has no place in the range, so it counts as the minimum.
    _value = std::isnan(value) ? minValue : Clamp(value, minValue, maxValue);
    ShowValue();
    if (_value != before && onValueChanged) onValueChanged(_value);
}

bool Slider::TakesDrag(Vec2 direction) const {
    return IsInteractable() && std::abs(direction.x) > std::abs(direction.y);
}

void Slider::OnInput(const PointerEvent& event) {
    const bool points = event.action == PointerAction::DOWN || event.action == PointerAction::DRAG;
    const Rect track = Object().LocalRect();
    if (!points || track.Size().x <= 0) return;
    const float x = Object().LocalToScreen().Inverse().Apply(event.position).x;
    // With a track from -50 to 50, x = 25 gives 75 / 100 = 0.75 of the range. A drag past either
    // end is clamped by SetValue.
    SetValue(Lerp(minValue, maxValue, (x - track.min.x) / track.Size().x));
}

void Slider::ShowValue() {
    const float fraction = Fraction();
    if (fill) {
        fill->anchorMax.x = fraction;
        fill->SetActive(fraction > 0);
    }
    if (knob) knob->anchorMin.x = knob->anchorMax.x = fraction;
}

}  // namespace henvale
