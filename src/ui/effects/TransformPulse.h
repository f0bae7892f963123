#pragma once

#include "platform/scene/ClassWide.h"
#include "platform/scene/Component.h"

namespace henvale {

/// Swells and shrinks its object for ever. Neighbours are out of step with each other.
class TransformPulse final : public Component {
public:
    /// Radians a second; 2.75, 5.5 and 11 keep time with the music.
    float speed = 1;
    float amount = 0.05f;

    /// Off, the object rests at its own size.
    void SetPulsing(bool pulsing);

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    static inline ClassWide<int> pulseItemCount;

    float offset = 0;
};

}  // namespace henvale
