#pragma once

#include "platform/controls/Control.h"
#include "platform/graphics/Sprite.h"

namespace henvale {

class Image;

/// Dresses a button: its face sinks under a finger, and is grey while it is disabled.
class ButtonSkin final : public Component {
public:
    struct Faces {
        Sprite normal;
        Sprite pressed;
        Sprite disabled;
    };

    Handle<Image> face;
    /// What rides on the face; it rests at position zero.
    Handle<SceneObject> content;

    void SetFaces(const Faces& faces);
    /// Looks disabled but still takes presses, like a price that the player cannot pay yet.
    void SetMuted(bool muted);

    /// For `Control::onLook`.
    void ShowLook(ControlLook look);

private:
    Faces _faces;
    ControlLook _look = ControlLook::NORMAL;
    bool _muted = false;
};

}  // namespace henvale
