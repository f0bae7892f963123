#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace henvale {

struct SceneDefinition {
    std::string name;
    /// Adds the scene's root objects to `screen`. All exist before any hook runs; the hooks go in tree order.
    std::function<void(SceneObject& screen)> build;
    /// Work that a held load spreads over its frames, such as reading tables.
    std::vector<std::function<void()>> preparation;
};

struct PhysicsLayer {
    std::string name;
    std::vector<std::string> collidesWith;  ///< Naming a pair on either side is enough.
};

/// All that the engine needs to know of a game.
struct AppDefinition {
    std::vector<SceneDefinition> scenes;                   ///< The app starts in the first.
    std::vector<std::string> sortingLayers = {"Default"};  ///< Back to front. Objects start on the first.
    std::vector<PhysicsLayer> physicsLayers = {{"Default", {"Default"}}};  ///< Objects start on the first.
    std::vector<Template> templates;                                       ///< For `Templates::Find`.
};

}  // namespace henvale
