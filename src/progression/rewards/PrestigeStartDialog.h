#pragma once

#include <optional>

#include "core/records/MoneyValue.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Offers the prestige reset as it is, or boosted by a video.
class PrestigeStartDialog : public DialogView<PrestigeStartDialog> {
public:
    /// On the plain button, and above both.
    Handle<Text> gainedAmtText1;
    Handle<Text> gainedAmtText2;
    Handle<Text> boostedAmtText;

    void OnOpened() override;

    void OnPrestigeStartPressed();
    void OnPrestigeBoostPressed();
    void OnAdFinished();
    void OnWatchAdFailed() { AllowPresses(); }

private:
    void Update() override;
    void ActionAfterButtonCooldown() override { AllowPresses(); }

    /// False, after logging it, for a second press.
    bool TakePress(const char* handlerName);
    void AllowPresses();

    std::optional<MoneyValue> _shownGain;
    std::optional<MoneyValue> _shownBoostedGain;
    bool _prestigeButtonPressed = false;
};

}  // namespace henvale
