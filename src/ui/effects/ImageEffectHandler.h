#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "ui/effects/ImageEffectData.h"

namespace henvale {

class Image;

/// Fades in the image on its object.
class ImageEffectHandler final : public Component {
public:
    /// Plays each time that it is enabled.
    bool playOnAwake = true;
    /// The image keeps its colour for this long, and the fade has what is left of its duration.
    float delay = 0;
    std::optional<ImageEffectData> effectDataImageColor;

    void TriggerEffect();

private:
    void OnEnable() override;

    Routine Fade(Handle<Image> image, ImageEffectData effect);
};

}  // namespace henvale
