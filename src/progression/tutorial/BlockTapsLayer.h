#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// A hole that follows the tutorial's target. Its object is the hole; the images around it block touches.
class BlockTapsLayer final : public Component {
public:
    /// Tints the blocking images, to see where they are.
    bool _devShowBlockingLayers = false;

    /// An object without a rectangle switches the layer off.
    void SetPassObject(SceneObject& to);
    void UpdatePassObject();
    void BlockAllButMenuView();

private:
    static constexpr int FRAMES_BETWEEN_UPDATES = 15;

    void Awake() override;
    void Update() override;

    Handle<SceneObject> tgt;
    int _frames = FRAMES_BETWEEN_UPDATES / 2;
};

}  // namespace henvale
