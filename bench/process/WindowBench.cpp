// The real window, which needs a display. On one at least 1400 pixels high it opens at 720 x 1280.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <numeric>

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

/// Fills the pile and keeps it full, times the frames that are drawn then, and quits once it has timed enough of them
/// and of the autosaves among them. A save stamps the state with the time, which is how a frame that holds one shows.
class PileKeeper final : public EngineSystem {
public:
    /// One every 15 s.
    static constexpr int TIMED_SAVES = 6;

    std::vector<double> frameMilliseconds;
    /// Of those that held an autosave.
    std::vector<double> savingFrameMilliseconds;

    void AfterDraw() override {
        if (!PlayView::IsOnTop()) return;
        KeepAbilitiesRunning();
        if (PileSize() < FULL_PILE.least) LayInEveryRoom(_frames);
        if (PileSize() >= FULL_PILE.most) TrimPile(FULL_PILE.least);

        const DateTime saved = Game::State().lastPauseTime;
        if (++_frames > FILLING_FRAMES) {
            frameMilliseconds.push_back(_sinceLastFrame.Elapsed());
            if (saved != _lastSaved) savingFrameMilliseconds.push_back(frameMilliseconds.back());
        }
        _lastSaved = saved;
        _sinceLastFrame = {};
        const bool timedEnough =
            Count(frameMilliseconds) >= TIMED_FRAMES && Count(savingFrameMilliseconds) >= TIMED_SAVES;
        Engine::Current().requests.quit = timedEnough || _frames >= MOST_FRAMES;
    }

private:
    static constexpr int FILLING_FRAMES = 240;
    static constexpr int TIMED_FRAMES = 600;
    /// A game that stops saving still ends: three times as long as the autosaves take at 60 frames a second.
    static constexpr int MOST_FRAMES = 3 * TIMED_SAVES * 15 * 60;

    int _frames = 0;
    Stopwatch _sinceLastFrame;
    DateTime _lastSaved;
};

/// The save is synced to the disk, which a tmpfs only pretends to do.
bool RequireDisk(benchmark::State& state, const TemporaryFolder& folder) {
    struct statfs disk {};
    if (statfs(folder.Path().c_str(), &disk) == 0 && disk.f_type != TMPFS_MAGIC) return true;
    state.SkipWithError("the temporary folder is not on a disk: set TMPDIR to one that is");
    return false;
}

/// "fps" is 60. The autosaves sync the save and its copy to the disk, as the game always does.
void WindowWithFullPile(benchmark::State& state) {
    if (!RequireDisplay(state)) return;
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder folder;
        if (!RequireDisk(state, folder)) return;
        WriteLateSave(folder, 0);
        const Device device({.dataFolder = folder.Path(), .audio = AudioMode::SPEAKERS});
        GameWindow window("Benchmark");
        Engine engine(DefineGame(), window.CanvasSize());
        const PileKeeper& keeper = engine.System<PileKeeper>();
        window.Run(engine);

        const std::vector<double>& frames = keeper.frameMilliseconds;
        if (Count(keeper.savingFrameMilliseconds) < PileKeeper::TIMED_SAVES) {
            state.SkipWithError("the window closed before its autosaves");
            return;
        }
        state.counters["fps"] = Count(frames) / std::accumulate(frames.begin(), frames.end(), 0.0) * 1e3;
        state.counters["longest_frame_ms"] = std::ranges::max(frames);
        state.counters["autosaves"] = Count(keeper.savingFrameMilliseconds);
        state.counters["longest_saving_frame_ms"] = std::ranges::max(keeper.savingFrameMilliseconds);
    }
}
BENCHMARK(WindowWithFullPile)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace henvale
