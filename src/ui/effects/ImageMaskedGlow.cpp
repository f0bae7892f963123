/*
 * Fits a sheen to the nearest image above its object and shows or hides it through an animator
 * flag. Awake searches the parent and then the grandparent, and switches the object off when
 * neither has an image. OnEnable then applies the remembered state, which SetGlowActive keeps up
 * to date.
 */
#include "ui/effects/ImageMaskedGlow.h"

#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/MaskedGlow.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

namespace {

constexpr float INSET = 4;

const Image* ImageOn(const SceneObject* object) {
    return object ? object->Get<Image>() : nullptr;
}

}  // namespace

void ImageMaskedGlow::Awake() {
    _animator = Object().Get<Animator>();
    const SceneObject* parent = Object().Parent();
    const Image* container = ImageOn(parent);
    if (!container && parent) container = ImageOn(parent->Parent());
    if (container) return SetMaskedGlow(*container);

    Object().SetActive(false);
    Log::Error("did not find masked glow parent or parents parent");
}

void ImageMaskedGlow::OnEnable() {
    SetGlowActive(startActive);
    Object().SetAsFirstSibling();
}

void ImageMaskedGlow::SetMaskedGlow(const Image& container) {
    Object().Stretch(Insets::All(INSET));
    // The search includes inactive children, so a sheen that is switched off is fitted too. A
    // container with no sprite has no shape to give, and the sheen is left as it was.
    auto* sheen = Object().GetInChildren<MaskedGlow>(Include::INACTIVE);
    if (sheen && container.sprite) sheen->TakeShapeOf(container);
}

void ImageMaskedGlow::SetGlowActive(bool active) {
    // Remembered, so that a glow that was switched off does not come back with its button.
    startActive = active;
    // With no animator the call only stores the flag. Once Awake has found one, the next OnEnable
    // passes the flag on.
    if (_animator) _animator->SetBool("Visible", active);
}

}  // namespace henvale
