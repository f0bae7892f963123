/*
 * Moves each picture's alpha by a share of the remaining way: from 0 towards 0.55 at 0.2, it
 * reaches 0.11, then 0.198.
 */
#include "ui/sprites/TouchDebugIndicatorBehaviour.h"

#include "platform/graphics/Image.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

void TouchDebugIndicatorBehaviour::Update() {
    for (Image* image : Object().GetAllInChildren<Image>()) image->color.a = Lerp(image->color.a, tgt, fade);
}

}  // namespace henvale
