#pragma once

#include "platform/scene/Component.h"

namespace henvale {

class Image;
class Text;

/// The shop's row for the wheel: the spins left, or the wait for the next one.
class SpinwheelListItemBehaviour : public Component {
public:
    Handle<Text> spinsLeftLabel;
    Handle<Text> refillTimeLeftLabel;
    /// Glows while there are spins left.
    Handle<Image> openSpinwheelButton;

private:
    static constexpr int NEVER_SHOWN = -99999;

    void OnEnable() override;
    void FixedUpdate() override { UpdateUI(); }

    void UpdateUI();

    int lastSpins = NEVER_SHOWN;
    int _lastRefillSeconds = NEVER_SHOWN;
};

}  // namespace henvale
