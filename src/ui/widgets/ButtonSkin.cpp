/*
 * Picks the picture and the height of the content from the control's last look and the muted and
 * finished flags. ShowLook works out the whole result afresh from all three, so the setters may be
 * called in any order. Finished wins over grey, and grey wins over pressed.
 */
#include "ui/widgets/ButtonSkin.h"

#include <utility>

#include "platform/graphics/Image.h"
#include "platform/scene/SceneObject.h"

namespace henvale {

namespace {

/// As far as the pressed pictures sink.
constexpr float PRESS_DEPTH = 6;

}  // namespace

void ButtonSkin::SetFaces(const Faces& faces) {
    _faces = faces;
    ShowLook(_look);
}

void ButtonSkin::SetMuted(bool muted) {
    if (std::exchange(_muted, muted) != muted) ShowLook(_look);
}

void ButtonSkin::SetFinished(bool finished) {
    if (std::exchange(_finished, finished) != finished) ShowLook(_look);
}

void ButtonSkin::ShowLook(ControlLook look) {
    _look = look;
    // Without a finished picture the flag has no effect and the other rules apply.
    if (_finished && _faces.finished) {
        face->sprite = _faces.finished;
        content->position.y = -PRESS_DEPTH;
        return;
    }
    const bool grey = _muted || look == ControlLook::DISABLED;
    const bool sunk = !grey && look == ControlLook::PRESSED;
    face->sprite = grey ? _faces.disabled : (sunk ? _faces.pressed : _faces.normal);
    content->position.y = sunk ? -PRESS_DEPTH : 0;
}

}  // namespace henvale
