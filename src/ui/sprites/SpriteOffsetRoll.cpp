/*
 * Scrolls the strip each frame and, once it is a quarter of its width to the left, mirrors it to
 * the right; eggs that touch it become its children.
 */
#include "ui/sprites/SpriteOffsetRoll.h"

#include "farm/eggs/PhysEggBehaviour.h"
#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"

namespace henvale {

void SpriteOffsetRoll::Update() {
    SceneObject& strip = Object();
    strip.position.x += speed * Camera::CANVAS_UNITS_PER_WORLD_UNIT * Time::Delta();

    const auto* image = strip.Get<Image>();
    if (!image) return;
    const float width = image->sprite.Size().x;
    if (strip.position.x > -width / 4) return;
    strip.position.x = -strip.position.x;
    // Riders jump with their parent, so they are put back: at width 800 the strip goes from -200
    // to 200 and they return by 400.
    for (SceneObject* rider : strip.Children()) rider->SetScreenPosition(rider->ScreenPosition() - Vec2{width / 2, 0});
}

void SpriteOffsetRoll::OnCollisionEnter(SceneObject& other) {
    if (other.Get<PhysEggBehaviour>()) other.SetParent(&Object());
}

}  // namespace henvale
