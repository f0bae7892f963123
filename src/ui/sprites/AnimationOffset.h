#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Starts a hen's idle animation at a random point and pace, so that hens do not move in step. An animator starts over
/// whenever it is shown again, and so does this.
class AnimationOffset final : public Component {
private:
    void OnEnable() override;
};

}  // namespace henvale
