#pragma once

#include <functional>
#include <optional>

#include "platform/graphics/BeforeDraw.h"
#include "platform/input/Pointer.h"

namespace henvale {

enum class ControlLook { NORMAL, PRESSED, DISABLED };

/// What buttons, toggles and sliders share: they can be disabled, and they show whether they are pressed.
/// Touches reach a control through a touchable graphic at or below its object.
class Control : public PointerHandler, BeforeDraw {
public:
    /// A disabled control still swallows touches, but does nothing with them.
    bool interactable = true;
    /// Dresses the control. Called before it is first drawn, and then whenever its look has changed.
    std::function<void(ControlLook)> onLook;
    /// For its sound: called just before the control acts on a tap.
    std::function<void()> onTapped;
    /// Called at a tap that the control swallows because it is disabled, so that it can say no.
    std::function<void()> onRefused;

    /// Interactable itself, and under no canvas group that disables it.
    bool IsInteractable() const;
    ControlLook Look() const;

    void OnPointer(const PointerEvent& event) final;

protected:
    Control() : BeforeDraw(this) {}

    /// Gets the events that arrive while the control is interactable.
    virtual void OnInput(const PointerEvent& event) = 0;

private:
    void OnBeforeDraw() override;

    std::optional<ControlLook> _shownLook;
    int _fingersDown = 0;
    int _fingersOver = 0;
};

}  // namespace henvale
