#pragma once

#include <string>

#include "core/records/MoneyValue.h"

namespace henvale {

class CountingMoneyValueLabel;

/// The coins that fly off a label as it counts an amount down: one for each number that it shows on the way, and never
/// more than the amount.
class CountDownParticles {
public:
    /// `lastText` is any text that the label cannot show, so that its first number counts as new.
    CountDownParticles(const MoneyValue& amount, const char* lastText) : _amount(amount), _lastText(lastText) {}

    /// To be called in every frame of the count.
    void Follow(const CountingMoneyValueLabel& label);

private:
    MoneyValue _amount;
    int _particlesSpawned = 0;
    std::string _lastText;
};

}  // namespace henvale
