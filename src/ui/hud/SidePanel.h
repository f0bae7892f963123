#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Animator;
class CanvasGroup;

/// A column of icons beside the nests. Hidden, it is unseen and untouchable but stays active.
class SidePanel : public Component {
public:
    Handle<CanvasGroup> canvasGroup;
    /// Slides and fades the icons, by the flag "Show".
    Handle<Animator> animator;

    virtual void Show(bool show);
    void Show() { Show(true); }
    void Hide() { Show(false); }
};

}  // namespace henvale
