#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Destroys its object once it has left the play field.
class AutoDestroyOnDistance final : public Component {
private:
    void Update() override;
};

}  // namespace henvale
