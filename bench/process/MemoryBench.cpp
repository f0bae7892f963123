#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/records/GameState.h"
#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"
#include "platform/device/Files.h"
#include "support/Pile.h"

namespace henvale {
namespace {

constexpr int HOURS = 10;
constexpr double SECONDS_PER_HOUR = 3600;

/// A line of the kernel's account of this process, which counts in KiB.
double Megabytes(std::string_view line) {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(line) + line.size())) * 1024 / 1e6;
}

/// Resident memory without a renderer, after each hour of play from a new game. It levels off under 64 MB.
void TenHoursOfPlay(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Driver game;
        Autoplayer player(game);
        for (int hour = 1; hour <= HOURS; ++hour) {
            player.Play(SECONDS_PER_HOUR);
            state.counters[fmt::format("hour_{:02}_MB", hour)] = Megabytes("VmRSS:");
        }
        state.counters["peak_MB"] = Megabytes("VmHWM:");
        state.counters["resets"] = game.State().statistics.lifetimePrestigeResetsUsed;
        const std::vector<std::string> errors = ErrorsButRoastsBelowTheirEgg(game);
        if (!errors.empty()) state.SkipWithError(errors.front().c_str());
    }
}
BENCHMARK(TenHoursOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace henvale
