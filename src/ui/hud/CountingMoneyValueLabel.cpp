#include "ui/hud/CountingMoneyValueLabel.h"


#include "platform/graphics/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/effects/TransformBounce.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

void CountingMoneyValueLabel::SetValue(const MoneyValue& value) {
    _currency = value.currency;
    const float amount = value.RoundedAmount();
    if (amount == _effectTargetVal) return;
    if (!std::exchange(_effectStarted, true)) {
        _effectStartTime = Time::Now();
        _effectStartVal = _effectTargetVal;
        SetUpdating(true);
    }
    _effectTargetVal = amount;
}

void CountingMoneyValueLabel::Update() {
    const float duration = _effectStartVal > _effectTargetVal ? countdownEffectDuration : effectDuration;
    const auto phase = static_cast<float>(Time::Now() - _effectStartTime) / duration;
    if (phase >= 1) {
        _effectStarted = false;
        SetUpdating(false);
    }
    // Blending large amounts loses their last digits, so the end is set and not computed.
    const float amount =
        _effectStarted ? MoneyValue::RoundedAmount(Lerp(_effectStartVal, _effectTargetVal, phase)) : _effectTargetVal;
    if (std::exchange(_effectLastVal, amount) == amount) return;

    _lastTextComponentValue =
        showsIcon ? MoneyValue(_currency, amount).ToString() : StringFormatUtility::MoneyFormat(amount);
    textComponent->SetText(_lastTextComponentValue);
    if (auto* bounce = textComponent->Object().Get<TransformBounce>()) bounce->BounceOnce();
}

}  // namespace henvale
