#pragma once

#include <string_view>

namespace henvale {

/// Recolours a sprite by hue, saturation and value, and leaves its ink outline alone. The default changes nothing.
struct HsvMaterial {
    float hueShift = 0;    ///< "_HueShift": degrees added to the hue.
    float saturation = 1;  ///< "_Sat": a factor.
    float value = 1;       ///< "_Val": a factor.
    float alpha = 1;       ///< "_Alpha": a factor.
    /// How much of the change of colour is painted, from 0 (none) to 1 (all): art that was not drawn to be recoloured
    /// can take a tint lightly.
    float strength = 1;

    bool operator==(const HsvMaterial&) const = default;

    /// By the property names above. Any other name logs an error.
    void SetFloat(std::string_view property, float amount);
    float GetFloat(std::string_view property) const;
};

}  // namespace henvale
