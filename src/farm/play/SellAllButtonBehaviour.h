#pragma once

#include "core/records/MoneyValue.h"
#include "platform/scene/Component.h"

namespace henvale {

class Animator;
class CountingMoneyValueLabel;
class Image;

/// Counts the pile's value on the sell button, and glows while there is something to sell.
class SellAllButtonBehaviour final : public Component {
public:
    Handle<CountingMoneyValueLabel> totalValueLabel;
    Handle<Image> buttonGraphic;
    /// Its flag "Pulse" follows the glow.
    Handle<Animator> animator;

    void OnSellAllPressed();

private:
    void Start() override { StartRoutine(UpdateTotalValue()); }
    Routine UpdateTotalValue();
    void ShowValue(MoneyValue value);

    bool _glowing = false;
};

}  // namespace henvale
