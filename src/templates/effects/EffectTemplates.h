#pragma once

#include <vector>

#include "platform/scene/Template.h"

namespace henvale {

/// The names of the objects in the top bar that flying money heads for.
inline constexpr const char* SOFT_CURRENCY_TARGET = "SoftCurrencyIcon";
inline constexpr const char* HARD_CURRENCY_TARGET = "HardCurrencyIcon";

/// Adds the effect controller, with its flash, trail, glow and particles, to a scene.
void AddEffectController(SceneObject& screen);

/// The flying particle of each currency, under the names that the designer tables give them.
std::vector<Template> CurrencyParticleTemplates();

}  // namespace henvale
