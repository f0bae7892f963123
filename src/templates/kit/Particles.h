#pragma once

#include <string>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "ui/Layers.h"

namespace henvale::kit {

/// Settings to use as they are, or to adjust.
namespace Particles {

// Bursts
ParticleSettings Coins(int count = 14);
ParticleSettings Cash(int count = 10);
ParticleSettings Confetti(int count = 60);
ParticleSettings Sparkle(int count = 12);
ParticleSettings Stars(int count = 8);
ParticleSettings Puff(int count = 8);
/// White, for `SetStartColor`.
ParticleSettings Feathers(int count = 6);
/// One widening ring.
ParticleSettings Ring(float size = 200);

// Endless, within an area about the object
ParticleSettings Twinkles(Vec2 area, float rate = 3);
ParticleSettings MetalShimmer(Vec2 area = {110, 110});
ParticleSettings GemShimmer(Vec2 area = {110, 110});
ParticleSettings DiamondShimmer(Vec2 area = {110, 110});

}  // namespace Particles

/// A child that plays the particles each time that it is activated.
ParticleSystem& Emitter(SceneObject& parent, std::string name, ParticleSettings settings, Vec2 at = {},
                        Vec2 anchor = Anchor::CENTRE);

/// A template for `EffectController::SpawnParticles` that plays these bursts together and then destroys itself.
Template Burst(std::string name, std::vector<ParticleSettings> bursts, const char* sortingLayer = Layers::TOP);

}  // namespace henvale::kit
