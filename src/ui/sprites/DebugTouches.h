#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class TouchDebugIndicatorBehaviour;

/// For development: shows where the first finger is.
class DebugTouches final : public Component {
public:
    Handle<TouchDebugIndicatorBehaviour> indicator;

private:
    void Update() override;
};

}  // namespace henvale
