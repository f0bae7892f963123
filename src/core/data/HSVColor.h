#pragma once

#include "platform/math/Color.h"

namespace henvale {

/// A tint for the colour-shifting sprite material.
struct HSVColor {
    /// A shift in degrees; the other three are factors.
    float HUE = 0;
    float saturation = 1;
    float value = 1;
    float alpha = 1;
    /// The same colour for things that take a plain one, such as particles.
    Color backupColor;

    HSVColor() = default;
    HSVColor(float hueToSet, float saturationToSet, float valueToSet, float alphaToSet)
        : HUE(hueToSet), saturation(saturationToSet), value(valueToSet), alpha(alphaToSet) {}

    /// Both leave `backupColor` alone.
    void SetColor(float hueToSet, float saturationToSet, float valueToSet, float alphaToSet) {
        HUE = hueToSet;
        saturation = saturationToSet;
        value = valueToSet;
        alpha = alphaToSet;
    }
    void SetColor(const HSVColor& toCol) { SetColor(toCol.HUE, toCol.saturation, toCol.value, toCol.alpha); }
};

}  // namespace henvale
