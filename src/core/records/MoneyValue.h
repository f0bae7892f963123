#pragma once

#include <string>

#include "core/records/Currency.h"

namespace henvale {

struct CurrencyData;

/// An amount of one currency. It keeps its fraction, and is shown and spent rounded.
struct MoneyValue {
    float amount = 0;
    Currency currency = Currency::SOFT;

    constexpr MoneyValue() = default;
    constexpr MoneyValue(Currency toCurrency, float toAmount) : amount(toAmount), currency(toCurrency) {}

    /// The nearest whole number, ties to even. Any finite balance keeps its size; infinities become the largest float,
    /// and not-a-number 0.
    static float RoundedAmount(float amt);
    float RoundedAmount() const { return RoundedAmount(amount); }
    /// The same, stopping at the limits of a 32-bit int: for counts kept as ints, such as task progress. Never cast
    /// `RoundedAmount` to an int.
    static int RoundedInt(float amt);
    int RoundedInt() const { return RoundedInt(amount); }
    void RoundCurrentAmount() { amount = RoundedAmount(); }

    const CurrencyData& GetCurrencyData() const;
    /// Rich text: the currency's icon, then the rounded amount.
    std::string ToString() const;

    bool operator==(const MoneyValue&) const = default;
};

}  // namespace henvale
