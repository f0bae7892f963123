#pragma once

#include "core/data/ChickData.h"
#include "platform/particles/ParticleSettings.h"
#include "platform/scene/Template.h"

/// The particles of hens and nests. A hen's are placed from her origin, the bottom centre of her body.
namespace henvale::NestParticles {

// In the hen's colour, once she has given it to them
Template Hatch();
Template Explosion();
ParticleSettings TapFeathers();
ParticleSettings LayFeathers();

// Endless, as children of the hen
Template Sleep();
Template Steam();
Template Notes();
Template Shimmer(ChickData::ShimmeringType type);
ParticleSettings ProfitBoost();
ParticleSettings Fuse();

Template Purchase();

}  // namespace henvale::NestParticles
