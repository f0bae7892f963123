#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Keeps the trail on its object under the first finger.
class TouchTrailBehaviour final : public Component {
private:
    void Update() override;

    bool _wasTouching = false;
};

}  // namespace henvale
