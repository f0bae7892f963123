#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap on the toggle that is on switches it off.
    bool allowSwitchOff = false;

    void Join(Toggle& toggle);
    /// The toggle that is on, if any.
    Toggle* Selected() const;

private:
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace henvale
