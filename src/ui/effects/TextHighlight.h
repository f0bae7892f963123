#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// Pulses the opacity of a label.
class TextHighlight final : public Component {
public:
    /// By default the one on its object.
    Handle<Text> text;

private:
    void Awake() override;
    void Update() override;
};

}  // namespace henvale
