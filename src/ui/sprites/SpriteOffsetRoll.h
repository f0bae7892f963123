#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// A conveyor: a strip, drawn as two equal halves, that scrolls without end and carries the eggs that land on it.
class SpriteOffsetRoll final : public Component {
public:
    /// World units a second. It loops only while it moves left.
    float speed = 1;

private:
    void Update() override;
    void OnCollisionEnter(SceneObject& other) override;
};

}  // namespace henvale
