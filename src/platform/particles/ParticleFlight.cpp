/*
 * Computes a particle's pose directly from settings, seed and age, so no state is carried from
 * frame to frame. Each call seeds a new random stream and draws from it in a fixed order, which
 * gives one seed the same lifetime, birthplace and heading at every age. Adding, removing or
 * reordering draws changes the look of every later one.
 */
#include "platform/particles/ParticleFlight.h"

#include <cmath>

#include "platform/device/Random.h"

namespace henvale {
namespace {

constexpr ParticleSettings::Range SWAYS_PER_SECOND{0.7f, 1.3f};

Vec2 Towards(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 BirthPlace(const ParticleSettings& settings, RandomStream& chance) {
    // Both values are drawn whatever the shape, so that the draws after them do not shift.
    const float first = chance.Value();
    const float second = chance.Value();
    const Vec2 radii = settings.area / 2;
    switch (settings.shape) {
        // The root spreads births evenly over the area; without it they would crowd at the centre.
        // A draw of 0.25 lands half way out.
        case ParticleSettings::Shape::DISC: return Towards(first * 2 * PI) * radii * std::sqrt(second);
        case ParticleSettings::Shape::RING: return Towards(first * 2 * PI) * radii;
        case ParticleSettings::Shape::BOX: return Vec2{first, second} * settings.area - radii;
    }
    return {};
}

}  // namespace

std::optional<ParticlePose> ParticleAt(const ParticleSettings& settings, std::uint32_t seed, float age) {
    RandomStream chance(seed);
    const auto roll = [&chance](ParticleSettings::Range range) { return Lerp(range.min, range.max, chance.Value()); };

    const float lifetime = roll(settings.lifetime);
    if (age >= lifetime) return std::nullopt;
    const float life = age / lifetime;

    const Vec2 start = BirthPlace(settings, chance);
    const Vec2 aim = Towards(roll(settings.direction) * RADIANS_PER_DEGREE);
    // A start at the very centre has no outward direction and a length of zero, so it falls back
    // on the drawn one.
    const Vec2 heading = settings.outwards && start != Vec2{} ? start / start.Length() : aim;

    // Under drag, a particle has come as far as it would have in `coasted` seconds without.
    const float drag = settings.drag;
    // With drag 1 and age 1 this is about 0.63 seconds. expm1 stays precise when drag times age is
    // tiny.
    const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;

    ParticlePose pose{};
    pose.position = start + heading * (roll(settings.speed) * coasted);
    pose.fall = settings.gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);
    if (settings.sway != 0) {
        const float phase = chance.Value() * 2 * PI;
        // Taking off the sine of the phase makes the sway start from zero at birth.
        pose.position.x += settings.sway * (std::sin(phase + age * roll(SWAYS_PER_SECOND) * 2 * PI) - std::sin(phase));
    }
    pose.rotation = roll(settings.rotation);
    pose.rotation += roll(settings.spin) * age;
    pose.size = roll(settings.size) * settings.sizeOverLife.Evaluate(life);
    if (!settings.colors.empty()) pose.color = settings.colors[chance.Range(0, Count(settings.colors))];
    // The curve may overshoot, but opacity must not.
    pose.color.a *= Clamp01(settings.alphaOverLife.Evaluate(life));
    pose.sprite = chance.Range(0, Count(settings.sprites));
    return pose;
}

}  // namespace henvale
