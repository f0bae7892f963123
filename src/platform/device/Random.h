#pragma once

#include <cstdint>

namespace henvale {

/// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    /// From `min` up to but excluding `max`. An empty range gives `min`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// Chance that the rules depend on. The ranges are those of RandomStream.
namespace Random {

int Range(int min, int max);
float Range(float min, float max);
float Value();

/// Restarts this stream and Decor's. A new Device calls this.
void Seed(std::uint64_t seed);

}  // namespace Random

/// Chance for looks and sounds, kept apart so that decoration never changes how a game goes.
namespace Decor {

int Range(int min, int max);
float Range(float min, float max);
float Value();

}  // namespace Decor

}  // namespace henvale
