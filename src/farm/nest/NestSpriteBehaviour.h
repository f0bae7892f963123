#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Image;

/// Draws a nest by its star level. Past the last picture, each star turns it a little more magenta.
class NestSpriteBehaviour final : public Component {
public:
    Handle<Image> nestImage;
    Handle<Image> nestBackImage;

    /// With the effect, the picture changes a moment later, behind a burst of particles.
    void ChangeNestSprite(int nestLevel, bool useParticleEffect);
};

}  // namespace henvale
