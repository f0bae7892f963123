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
        /// Pressed in for good, for what is done; grey would say that it is still out of reach.
        Sprite finished;
    };

    Handle<Image> face;
    /// What rides on the face; it rests at position zero.
    Handle<SceneObject> content;

    void SetFaces(const Faces& faces);
    /// Looks disabled but still takes presses, like a price that the player cannot pay yet.
    void SetMuted(bool muted);
    /// Shows the finished face, sunk, whatever the button's state: an upgrade at its top level, say.
    void SetFinished(bool finished);

    /// For `Control::onLook`.
    void ShowLook(ControlLook look);

private:
    Faces _faces;
    ControlLook _look = ControlLook::NORMAL;
    bool _muted = false;
    bool _finished = false;
};

}  // namespace henvale
