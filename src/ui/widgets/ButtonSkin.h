#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

class Image;
struct AudioEventData;

/// Dresses the control on its object: the face sinks under a finger, greys when disabled, and clicks.
class ButtonSkin final : public PointerHandler {
public:
    struct Faces {
        Sprite normal;
        Sprite pressed;
        Sprite disabled;
    };

    Handle<Control> control;
    Handle<Image> face;
    /// What rides on the face; it rests at position zero.
    Handle<SceneObject> content;
    const AudioEventData* clickSound = nullptr;

    void SetFaces(const Faces& faces);
    /// Looks disabled but still takes presses, like a price that the player cannot pay yet.
    void SetMuted(bool muted);
    bool IsMuted() const { return _muted; }

    void ShowLook(ControlLook look);
    void OnPointer(const PointerEvent& event) override;

private:
    Faces _faces;
    ControlLook _look = ControlLook::NORMAL;
    bool _muted = false;
};

}  // namespace henvale
