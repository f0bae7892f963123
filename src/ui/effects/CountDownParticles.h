#pragma once

#include <string>

#include "core/records/MoneyValue.h"

namespace henvale {

class CountingMoneyValueLabel;

/// The coins that fly off a label as it counts an amount down: one for each number that it shows on the way, and never
/// more than the amount.
class CountDownParticles {
public:
    explicit CountDownParticles(const MoneyValue& amount) : _amount(amount) {}

    /// To be called in every frame of the count.
    void Follow(const CountingMoneyValueLabel& label);

private:
    MoneyValue _amount;
    int _particlesSpawned = 0;
    std::string _lastText = "uniquetextvalue";
};

}  // namespace henvale
