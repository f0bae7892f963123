/*
 * Draws numbers for the rules and for decoration from two separate streams, so that a draw from
 * one never moves the other. Next steps the state by a constant and mixes a copy of it; Seed
 * restarts both streams together.
 */
#include "platform/device/Random.h"

#include <cmath>

namespace henvale {
namespace {

constexpr int FLOAT_BITS = 24;

RandomStream rules;
RandomStream decoration{~std::uint64_t{0}};

}  // namespace

int RandomStream::Range(int min, int max) {
    // An empty range returns without a draw, so the stream does not advance.
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the range: for 1 to 7 the count is 6, and a draw of 0x80000000
    // gives 3, hence 4.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * count >> 32));
}

float RandomStream::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomStream::Value() {
    // A float holds 24-bit integers exactly, and dividing by the largest of them makes 1
    // reachable.
    return static_cast<float>(Next() >> (32 - FLOAT_BITS)) / static_cast<float>((1 << FLOAT_BITS) - 1);
}

/// The SplitMix64 generator, which is sound for any seed.
std::uint32_t RandomStream::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    return rules.Range(min, max);
}

float Random::Range(float min, float max) {
    return rules.Range(min, max);
}

float Random::Value() {
    return rules.Value();
}

void Random::Seed(std::uint64_t seed) {
    rules = RandomStream(seed);
    decoration = RandomStream(~seed);
}

int Decor::Range(int min, int max) {
    return decoration.Range(min, max);
}

float Decor::Range(float min, float max) {
    return decoration.Range(min, max);
}

float Decor::Value() {
    return decoration.Value();
}

}  // namespace henvale
