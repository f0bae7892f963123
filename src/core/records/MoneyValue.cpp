/*
 * Rounds money amounts for display and spending, and looks up what belongs to their currency.
 */
#include "core/records/MoneyValue.h"

#include <cmath>

#include "core/data/CurrencyData.h"
#include "core/records/Saturate.h"
#include "ui/format/StringFormatUtility.h"

namespace henvale {

float MoneyValue::RoundedAmount(float amt) {
    return std::nearbyint(SaturateToFinite(amt));
}

int MoneyValue::RoundedInt(float amt) {
    // Rounding comes first because SaturateToInt truncates: 2.7 becomes 3, where truncating first
    // would give 2.
    return SaturateToInt(std::nearbyint(amt));
}

const CurrencyData& MoneyValue::GetCurrencyData() const {
    return CurrencyData::Of(currency);
}

std::string MoneyValue::ToString() const {
    return StringFormatUtility::MoneyValue(currency, RoundedAmount());
}

}  // namespace henvale
