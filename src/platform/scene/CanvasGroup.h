#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Fades, disables or lets touches through everything at and below its object. One to an object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;   ///< False disables the controls below.
    bool blocksTouches = true;  ///< False lets touches pass as if nothing were here.

    /// Whether no group at or above `object` disables its controls.
    static bool AllowsInteraction(const SceneObject& object);

private:
    void CopyTo(SceneObject& copy) const override;
};

}  // namespace henvale
