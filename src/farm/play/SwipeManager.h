#pragma once

#include "platform/scene/Component.h"

namespace henvale {

/// Decides whether a swipe over the farm counts. Swiping is switched off: it would be mistaken for fast tapping.
class SwipeManager final : public Component {
public:
    static constexpr const char* PLAY_VIEW_TAG = "PlayView";

    bool swipeEnabled = false;

    /// Always false while swiping is switched off.
    bool IsPlayViewActive() const;
};

}  // namespace henvale
