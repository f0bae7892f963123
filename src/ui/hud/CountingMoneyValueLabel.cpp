/*
 * Counts a money label from its old amount to a new one. SetValue stores the target and starts the
 * clock, and Update blends, rounds and writes the text until the time is up. The text is touched
 * only when the rounded amount changes, and each change also triggers a bounce if the label has
 * one.
 */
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
    if (amount == effectTargetVal) return;
    // A count that is already running keeps its start value and time, and only the target moves.
    // Going from 0 to 100, a new target of 200 at phase 0.5 takes the amount from 50 to 100 at
    // once.
    if (!std::exchange(effectStarted, true)) {
        effectStartTime = Time::Now();
        // No count is running here, so the old target is the amount that the last one ended on. It
        // must be read before the new target replaces it.
        effectStartVal = effectTargetVal;
        SetUpdating(true);
    }
    effectTargetVal = amount;
}

void CountingMoneyValueLabel::Update() {
    const float duration = effectStartVal > effectTargetVal ? countdownEffectDuration : effectDuration;
    const auto phase = static_cast<float>(Time::Now() - effectStartTime) / duration;
    if (phase >= 1) {
        // Cleared before the amount is chosen, so that this last update writes the exact target.
        effectStarted = false;
        SetUpdating(false);
    }
    // Blending large amounts loses their last digits, so the end is set and not computed.
    const float amount =
        effectStarted ? MoneyValue::RoundedAmount(Lerp(effectStartVal, effectTargetVal, phase)) : effectTargetVal;
    // Stores the new amount and compares the previous one in a single step. Frames that round to
    // the same amount stop here, without new text or another bounce.
    if (std::exchange(effectLastVal, amount) == amount) return;

    lastTextComponentValue =
        showsIcon ? MoneyValue(_currency, amount).ToString() : StringFormatUtility::MoneyFormat(amount);
    textComponent->SetText(lastTextComponentValue);
    if (auto* bounce = textComponent->Object().Get<TransformBounce>()) bounce->BounceOnce();
}

}  // namespace henvale
