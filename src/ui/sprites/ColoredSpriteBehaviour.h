#pragma once

#include <string>
#include <vector>

#include "core/data/HSVColor.h"
#include "platform/scene/Component.h"

namespace henvale {

class Image;

/// Tints a set of sprites, drawn in the reference red, by hue, saturation and value.
class ColoredSpriteBehaviour final : public Component {
public:
    std::vector<Handle<Image>> coloredSprites;
    /// `ChangeColorValue` leaves the sprite of this name, and all after it, as they are.
    std::string nameFilter = "tail";
    /// How much of the colour is painted over the art, from 0 to 1.
    float strength = 1;

    void SetHSVColor(const HSVColor& col, float alpha = 1);
    /// Changes the brightness alone, and not the remembered colour.
    void ChangeColorValue(float newValue);
    const HSVColor& GetHSVColor() const { return color; }

private:
    HSVColor color;
};

}  // namespace henvale
