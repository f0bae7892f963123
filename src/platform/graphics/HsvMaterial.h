#pragma once

#include <string_view>

namespace henvale {

/// Recolours a sprite by hue, saturation and value, and leaves its ink outline alone. The default changes nothing.
struct HsvMaterial {
    float hueShift = 0;    ///< "_HueShift": degrees added to the hue.
    float saturation = 1;  ///< "_Sat": a factor.
    float value = 1;       ///< "_Val": a factor.
    float alpha = 1;       ///< "_Alpha": a factor.

    bool operator==(const HsvMaterial&) const = default;

    /// By the property names above. Any other name logs an error.
    void SetFloat(std::string_view property, float amount);
    float GetFloat(std::string_view property) const;
};

}  // namespace henvale
