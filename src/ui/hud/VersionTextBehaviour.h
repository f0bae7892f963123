#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Writes the game's version into the text on its object, once.
class VersionTextBehaviour final : public Component {
    void OnEnable() override;
};

}  // namespace henvale
