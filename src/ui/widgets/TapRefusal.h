#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace henvale {

struct AudioEventData;

/// Says no to a tap: its object shakes its head and a sound plays. For a button that the player cannot use yet, such
/// as a price beyond their purse or a tab that is still locked.
class TapRefusal final : public Component {
public:
    const AudioEventData* sound = nullptr;
    /// Degrees, over the shake's seconds.
    Curve shake{{0, 0}, {0.06f, 10}, {0.16f, -10}, {0.26f, 6}, {0.34f, -3}, {0.4f, 0}};

    void Refuse();
    bool IsShaking() const { return _shaking; }

private:
    void Awake() override;
    void Update() override;

    double _startTime = 0;
    float _restingRotation = 0;
    bool _shaking = false;
};

}  // namespace henvale
