#pragma once

#include "platform/controls/Control.h"

namespace henvale {

class ToggleGroup;

/// A switch that a tap flips.
class Toggle final : public Control {
public:
    explicit Toggle(bool on = false) : _on(on) {}

    /// For the game: the state has changed, by a tap or by `SetOn`.
    std::function<void(bool)> onValueChanged;
    /// For the look: called on awaking and at every change, also a silent one.
    std::function<void(bool)> onShowValue;

    bool IsOn() const { return _on; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

private:
    friend class ToggleGroup;

    void Awake() override;
    void OnInput(const PointerEvent& event) override;
    void Set(bool on, bool notify);

    Handle<ToggleGroup> _group;
    bool _on;
};

}  // namespace henvale
