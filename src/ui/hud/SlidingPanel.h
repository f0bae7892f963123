#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Animator;

/// A part of the HUD that slides off the screen and back, by its animator's flag "Show".
class SlidingPanel : public Component {
public:
    static constexpr const char* SHOW_FLAG = "Show";

    Handle<Animator> animator;

    void Show();
    void Hide();
};

}  // namespace henvale
