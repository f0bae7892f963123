#pragma once

#include <cstdint>
#include <optional>

#include "platform/particles/ParticleSettings.h"

namespace henvale {

/// A particle at one moment of its life.
struct ParticlePose {
    Vec2 position;  ///< From the emitter, in its space, without the fall.
    float fall;     ///< How far gravity has taken it down the screen.
    float rotation;
    float size;
    Color color;
    int sprite;  ///< An index into the settings' sprites; 0 when there are none.
};

/// Where the particle of that seed is at that age; nothing once it has died.
std::optional<ParticlePose> ParticleAt(const ParticleSettings& settings, std::uint32_t seed, float age);

}  // namespace henvale
