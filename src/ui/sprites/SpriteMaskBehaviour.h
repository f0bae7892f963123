#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Stretches a picture of one unit over its parent's rectangle.
class SpriteMaskBehaviour final : public Component {
private:
    void Update() override;
};

}  // namespace henvale
