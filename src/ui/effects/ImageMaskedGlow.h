#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Animator;
class Image;

/// A sheen fitted to the image of its parent or grandparent.
class ImageMaskedGlow final : public Component {
public:
    bool startActive = true;

    void SetMaskedGlow(const Image& container);
    void SetGlowActive(bool active);

private:
    void Awake() override;
    void OnEnable() override;

    Handle<Animator> _animator;
};

}  // namespace henvale
