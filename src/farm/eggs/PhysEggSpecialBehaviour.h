#pragma once

#include "platform/scene/SceneObject.h"

namespace henvale {

/// Frees a special physical object from whatever it was created under.
class PhysEggSpecialBehaviour final : public Component {
    void Start() override { Object().SetParent(nullptr); }
};

}  // namespace henvale
