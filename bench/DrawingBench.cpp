/*
 * Times how long two made-up scenes take to draw offscreen. Each benchmark sets up a device and
 * then a scene, scatters objects under the root, and hands over to MeasureFrames, which draws the
 * same unchanged scene again and again.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/TestScene.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/Text.h"

namespace henvale {
namespace {

/// Spreads things evenly over the screen.
SceneObject& AddScattered(int index) {
    // Index 5 lands at (-275, 455). The factors share no divisor with 640 and 1200, so no two of
    // the thousand things get the same place.
    const Vec2 offset{static_cast<float>(index * 137 % 640 - 320), static_cast<float>(index * 211 % 1200 - 600)};
    return Scene::Root().AddChild("Thing").Place(offset);
}

/// Reading a pixel back waits for the frame, so the time includes the rasteriser's.
void MeasureFrames(benchmark::State& state) {
    OffscreenRenderer renderer;
    // Drawn before the timing starts, so that work done only for the first frame stays out of it.
    FrameStats stats = renderer.Draw();
    for (auto _ : state) {
        stats = renderer.Draw();
        benchmark::DoNotOptimize(renderer.ColorAt({}));
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["overdraw"] = stats.overdraw;
    state.counters["texture_MB"] = static_cast<double>(stats.textureBytes) / 1e6;
}

void DrawAThousandSprites(benchmark::State& state) {
    const SimulatedDevice device;
    const TestScene scene;
    for (int index = 0; index < 1000; ++index) AddScattered(index).Add<Image>(Sprite("produce/egg"));
    MeasureFrames(state);
}
// Goes by the wall clock, since this thread's processor time would leave out work that it merely
// waits for.
BENCHMARK(DrawAThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawABusyDimmedScreen(benchmark::State& state) {
    const SimulatedDevice device;
    const TestScene scene;
    Scene::Root().AddChild("Room").Add<Image>(Sprite("backgrounds/room_0"));
    for (int index = 0; index < 60; ++index) {
        SceneObject& thing = AddScattered(index);
        // Gives nine different shifts from 0 to 320, so index 10 has 40, the same as index 1.
        thing.Add<Image>(Sprite("hen/body")).material.hueShift = static_cast<float>(index % 9 * 40);
        thing.Add<Text>(std::to_string(index * 1234));
    }
    Scene::Root().AddChild("Dimmer").Stretch().Add<Image>(Sprite(), Color{0, 0, 0, 0.76f});
    MeasureFrames(state);
}
BENCHMARK(DrawABusyDimmedScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace henvale
