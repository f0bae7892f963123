/*
 * Copies the palette colour once on waking, so later palette changes do not reach the image;
 * without an image or palette nothing is coloured.
 */
#include "ui/sprites/ColorPaletteHandler.h"

#include "core/data/ColorData.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void ColorPaletteHandler::Awake() {
    UpdateColor();
    Remove();
}

void ColorPaletteHandler::UpdateColor() {
    if (auto* image = Object().Get<Image>(); image && colorPalette) image->color = colorPalette->color;
}

}  // namespace henvale
