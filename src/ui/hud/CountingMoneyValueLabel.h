#pragma once

#include <string>

#include "core/records/MoneyValue.h"
#include "platform/scene/Component.h"

namespace henvale {

class Text;

/// A label that counts its way to each new amount.
class CountingMoneyValueLabel final : public Component {
public:
    Handle<Text> textComponent;
    /// Seconds to count up, and to count down.
    float effectDuration = 0.75f;
    float countdownEffectDuration = 0.5f;
    /// Off where the currency's icon stands beside the label as a picture of its own.
    bool showsIcon = true;

    /// During a count, this only moves its target.
    void SetValue(const MoneyValue& value);
    const std::string& LastTextComponentValue() const { return lastTextComponentValue; }

private:
    void Awake() override { SetUpdating(effectStarted); }
    void Update() override;

    Currency _currency = Currency::SOFT;
    bool effectStarted = false;
    double effectStartTime = 0;
    float effectStartVal = 0;
    float effectTargetVal = 0;
    float effectLastVal = 0;
    std::string lastTextComponentValue;
};

}  // namespace henvale
