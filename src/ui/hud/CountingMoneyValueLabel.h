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
    const std::string& LastTextComponentValue() const { return _lastTextComponentValue; }

private:
    void Awake() override { SetUpdating(_effectStarted); }
    void Update() override;

    Currency _currency = Currency::SOFT;
    bool _effectStarted = false;
    double _effectStartTime = 0;
    float _effectStartVal = 0;
    float _effectTargetVal = 0;
    float _effectLastVal = 0;
    std::string _lastTextComponentValue;
};

}  // namespace henvale
