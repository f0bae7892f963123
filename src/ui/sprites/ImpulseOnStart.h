#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace henvale {

/// Gives its object's body one push when it starts.
class ImpulseOnStart final : public Component {
public:
    Vec2 dir;
    float amt = 0;

private:
    void Start() override;
};

}  // namespace henvale
