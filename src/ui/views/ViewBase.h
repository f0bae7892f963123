#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace henvale {

struct AudioEventData;

/// What every screen has, whatever its class. Screens derive from `DialogView` or `TopLevelView`.
class ViewBase : public Component {
public:
    const AudioEventData* openSound = nullptr;
    /// The top and bottom bars stay bright and usable while this view is on top.
    bool leavesBarsUsable = false;
    /// What stands out above the view's frame, such as a title ribbon and a close button: hidden while another view
    /// lies over this one, where it would show above that view's frame.
    std::vector<Handle<SceneObject>> hiddenWhileCovered;

    virtual void OnBackPressed() = 0;
    virtual void OnOpened();
    virtual void OnClosed();

    /// Finds out in a tenth of a second whether this view is on top, unless such a check is waiting already.
    void CheckOnTopAfterDelay();
    bool OnTopAfterDelay() const { return onTopAfterDelay; }
    void SetOnTopAfterDelay(bool onTop);
    /// For `ViewManager`, as views open and close above this one.
    void SetCovered(bool covered);

    /// Without its namespace: "ShopDialog".
    std::string ClassName() const;

protected:
    virtual void OnTopAfterDelayOnTrue() {}

    bool IsOpened() const { return _isOpen; }
    bool IsUppermost() const;

private:
    Routine AwaitOnTop();

    bool _isOpen = false;
    bool _checkingOnTopAfterDelay = false;
    bool onTopAfterDelay = false;
};

}  // namespace henvale
