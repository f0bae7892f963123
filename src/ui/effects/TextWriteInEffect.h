#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// Types a text into the label on its object. Each letter appears where it will stand, and tags are never seen.
class TextWriteInEffect final : public Component {
public:
    static constexpr float effectDuration = 0.8f;

    /// Types the label's own text when it starts.
    bool playOnAwake = false;

    void StartEffect(std::string_view text);

private:
    void Start() override;
    void FixedUpdate() override;

    Handle<Text> _label;
    double _effectStartTime = 0;
    bool _effectStarted = false;
};

}  // namespace henvale
