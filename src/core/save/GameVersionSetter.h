#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace henvale {

/// Carries the version prefix for editing tools. In the game it only removes itself.
class GameVersionSetter : public Component {
public:
    std::string versionPrefix;

private:
    void Start() override { Remove(); }
};

}  // namespace henvale
