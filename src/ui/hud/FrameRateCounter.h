#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// Shows the frames a second, for developers.
class FrameRateCounter final : public Component {
public:
    Handle<Text> label;

private:
    void OnEnable() override;
    void Update() override;

    double _countStart = 0;
    int _frames = 0;
};

}  // namespace henvale
