#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Switches for an object's life, set by its template.
class GameObjectOptionsHandler final : public Component {
public:
    bool keepAcrossScenes = false;
    bool deactivateOnAwake = false;
    bool activateOnAwake = false;
    bool destroyAfterDelay = false;
    float destroyDelay = 1;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace henvale
