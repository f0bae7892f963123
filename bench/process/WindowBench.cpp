// The real window, which needs a display. On one at least 1400 pixels high it opens at 720 x 1280.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

#include "BusyFarm.h"
#include "Stopwatch.h"
#include "core/save/GameStateSerializer.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/graphics/GameWindow.h"
#include "platform/scene/Engine.h"
#include "support/Pile.h"

namespace henvale {
namespace {

bool RequireDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("there is no display");
    return false;
}

void WriteLateSave(const TemporaryFolder& folder, double hoursAgo) {
    const Device device({.dataFolder = folder.Path()});
    const Farm farm = BusyFarm(Room::ROOM_COUNT, DateTime::UtcNow().AddHours(-hoursAgo));
    DataFolder::Write(GameController::SAVE_FILE_NAME, GameStateSerializer::Encrypt(farm.ToJson()));
}

/// Starts the game's own program, and gives the milliseconds until it says that it has shown the play screen.
std::optional<double> TimeLaunch(const TemporaryFolder& folder) {
    const std::string command =
        fmt::format("echo $$; exec '{}' --verbose --data-dir '{}' 2>&1", HENVALE_PROGRAM, folder.Path());
    const Stopwatch watch;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output) return std::nullopt;

    std::optional<double> milliseconds;
    std::array<char, 1024> line{};
    const auto readLine = [&] { return std::fgets(line.data(), line.size(), output) != nullptr; };
    const pid_t game = readLine() ? std::stoi(line.data()) : 0;
    while (game > 0 && readLine()) {
        if (!std::string_view(line.data()).ends_with("showing the scene Game\n")) continue;
        milliseconds = watch.Elapsed();
        kill(game, SIGKILL);
    }
    pclose(output);
    return milliseconds;
}

/// Within a second, with a warm cache.
void Launch(benchmark::State& state, bool lateSave) {
    if (!RequireDisplay(state)) return;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder folder;
        if (lateSave) WriteLateSave(folder, 8);
        const std::optional<double> milliseconds = TimeLaunch(folder);
        if (!milliseconds) state.SkipWithError("the play screen never showed");
        state.SetIterationTime(milliseconds.value_or(0) / 1e3);
    }
}
BENCHMARK_CAPTURE(Launch, NewGame, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(Launch, LateSave, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// Fills the pile and keeps it full, times the frames that are drawn then, and quits.
class PileKeeper final : public EngineSystem {
public:
    std::vector<double> frameMilliseconds;

    void AfterDraw() override {
        if (!PlayView::IsOnTop()) return;
        KeepAbilitiesRunning();
        if (PileSize() < FULL_PILE.least) LayInEveryRoom(_frames);
        if (PileSize() >= FULL_PILE.most) TrimPile(FULL_PILE.least);

        if (++_frames > FILLING_FRAMES) frameMilliseconds.push_back(_sinceLastFrame.Elapsed());
        _sinceLastFrame = {};
        Engine::Current().requests.quit = Count(frameMilliseconds) >= TIMED_FRAMES;
    }

private:
    static constexpr int FILLING_FRAMES = 240;
    static constexpr int TIMED_FRAMES = 600;

    int _frames = 0;
    Stopwatch _sinceLastFrame;
};

/// "fps" is 60.
void WindowWithFullPile(benchmark::State& state) {
    if (!RequireDisplay(state)) return;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder folder;
        WriteLateSave(folder, 0);
        const Device device({.dataFolder = folder.Path(), .audio = AudioMode::SPEAKERS});
        GameWindow window("Benchmark");
        Engine engine(DefineGame(), window.CanvasSize());
        const std::vector<double>& frames = engine.System<PileKeeper>().frameMilliseconds;
        window.Run(engine);

        double total = 0;
        double longest = 0;
        for (const double frame : frames) {
            total += frame;
            longest = std::max(longest, frame);
        }
        state.counters["fps"] = Count(frames) / total * 1e3;
        state.counters["longest_frame_ms"] = longest;
    }
}
BENCHMARK(WindowWithFullPile)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace henvale
