#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/device/Random.h"
#include "platform/scene/Time.h"

namespace henvale {
namespace {

/// The yardstick for the farm's frames: one step of a bare Box2D world in which a full pile of eggs lies awake on a
/// floor as wide as the screen. The eggs pass through each other.
void BareBodies990(benchmark::State& state) {
    constexpr int EGGS = 990;
    constexpr float EGG_RADIUS = 0.13f;
    constexpr float HALF_WIDTH = 2.25f;
    constexpr int SETTLING_STEPS = 200;

    b2World world({0, -9.81f});
    world.SetAllowSleeping(false);
    const b2BodyDef ground;
    b2EdgeShape floor;
    floor.SetTwoSided({-HALF_WIDTH, 0}, {HALF_WIDTH, 0});
    world.CreateBody(&ground)->CreateFixture(&floor, 0);

    b2CircleShape shape;
    shape.m_radius = EGG_RADIUS;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.filter.groupIndex = -1;
    RandomStream chance;
    for (int i = 0; i < EGGS; ++i) {
        b2BodyDef egg;
        egg.type = b2_dynamicBody;
        egg.position.x = chance.Range(EGG_RADIUS - HALF_WIDTH, HALF_WIDTH - EGG_RADIUS);
        egg.position.y = chance.Range(0.5f, 5.0f);
        world.CreateBody(&egg)->CreateFixture(&fixture);
    }

    const auto step = [&world] { world.Step(Time::FIXED_STEP, 8, 3); };
    for (int i = 0; i < SETTLING_STEPS; ++i) step();
    for ([[maybe_unused]] auto iteration : state) step();
}
BENCHMARK(BareBodies990)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace henvale
