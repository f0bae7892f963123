/*
 * Spawns currency particles each time the label's text differs from the last one seen, until the
 * rounded amount of spawns is reached.
 */
#include "ui/effects/CountDownParticles.h"

#include "ui/effects/EffectController.h"
#include "ui/hud/CountingMoneyValueLabel.h"

namespace henvale {

void CountDownParticles::Follow(const CountingMoneyValueLabel& label) {
    if (_particlesSpawned >= _amount.RoundedInt() || _lastText == label.LastTextComponentValue()) return;
    _lastText = label.LastTextComponentValue();
    ++_particlesSpawned;
    EffectController::Instance()->SpawnCurrencyParticles(_amount, label.Object());
}

}  // namespace henvale
