#pragma once

#include <optional>

#include "core/records/MoneyValue.h"
#include "ui/views/DialogView.h"

namespace henvale {

class Text;

/// Shows the prestige coins held and those that a reset would pay, and starts the reset.
class PrestigeInfoDialog : public DialogView<PrestigeInfoDialog> {
public:
    Handle<Text> currentAmtText;
    Handle<Text> gainedAmtText;
    /// Exactly one of the two is shown.
    Handle<SceneObject> resetButton;
    Handle<SceneObject> continueButton;

    void OnOpened() override;
    void OnPrestigePressed();

private:
    void Update() override;

    std::optional<MoneyValue> _shownHeld;
    std::optional<MoneyValue> _shownGain;
    bool _prestigePressed = false;
};

}  // namespace henvale
