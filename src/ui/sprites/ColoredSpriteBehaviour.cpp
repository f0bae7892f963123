/*
 * Writes a colour into the materials of the listed sprites, either whole or as brightness alone.
 */
#include "ui/sprites/ColoredSpriteBehaviour.h"

#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void ColoredSpriteBehaviour::SetHSVColor(const HSVColor& col, float alpha) {
    color = col;
    // Replaces the whole material, so a brightness set through ChangeColorValue is overwritten.
    for (const Handle<Image>& image : coloredSprites) {
        image->material = {.hueShift = col.HUE,
                           .saturation = col.saturation,
                           .value = col.value,
                           .alpha = alpha,
                           .strength = strength};
    }
}

void ColoredSpriteBehaviour::ChangeColorValue(float newValue) {
    for (const Handle<Image>& image : coloredSprites) {
        // The order of the list matters here; an empty filter lets the value reach all sprites.
        if (!nameFilter.empty() && image->Object().name == nameFilter) return;
        image->material.value = newValue;
    }
}

}  // namespace henvale
