#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "ui/effects/TransformEffectData.h"

namespace henvale {

/// Plays a scale effect, a slide effect or both on its object.
class TransformEffectHandler final : public Component {
public:
    /// Plays each time that it is enabled.
    bool playOnAwake = true;
    /// The object holds its starting state for this long.
    float delay = 0;
    std::optional<TransformEffectScaleData> effectDataScale;
    std::optional<TransformEffectAnchorData> effectDataAnchor;

    void TriggerEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace henvale
