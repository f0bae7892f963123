#pragma once

#include "platform/scene/Component.h"

namespace henvale {

struct ColorData;

/// Gives the image on its object a colour of the palette, and then removes itself.
class ColorPaletteHandler final : public Component {
public:
    const ColorData* colorPalette = nullptr;

    void UpdateColor();

private:
    void Awake() override;
};

}  // namespace henvale
