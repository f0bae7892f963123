#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BusyFarm.h"
#include "Stopwatch.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "support/Pile.h"

namespace henvale {
namespace {

/// Takes in an autosave, and ends just before the abilities do, since the profit boost sells the pile as it ends.
constexpr int SECONDS = 25;
constexpr int FRAMES = SECONDS * 60;

constexpr PileRange EARLY_PILE{28, 32};
/// Every hen may lay in the same frame.
constexpr PileRange MAXED_PILE{PlayView::MAX_PILE_SIZE - 80, PlayView::MAX_PILE_SIZE - 70};

int LayingHens(const GameState& state) {
    int hens = 0;
    for (const Room& room : state.rooms) {
        for (const ItemSlot& nest : room.itemSlots) hens += nest.item() && nest.item()->state.processing;
    }
    return hens;
}

/// The counters show that the farm was as busy as it should be in every frame.
void MeasureFrames(benchmark::State& state, const Farm& farm, PileRange pile) {
    Driver game{farm};
    const int rooms = game.Controller().HowManyRoomsAreUnlocked();
    game.Wait(4s);
    FillPile(game, pile.least);
    KeepAbilitiesRunning();

    int fewestHens = LayingHens(game.State());
    int smallestPile = PileSize();
    int eggs = -PileSize();
    const std::size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        game.Frames();
        fewestHens = std::min(fewestHens, LayingHens(game.State()));
        smallestPile = std::min(smallestPile, PileSize());
        if (PileSize() >= pile.most) eggs += TrimPile(pile.least);
    }
    state.counters["allocations_per_frame"] = static_cast<double>(AllocationCount() - allocationsBefore) / FRAMES;
    state.counters["eggs_per_second"] = static_cast<double>(eggs + PileSize()) / SECONDS;
    state.counters["fewest_hens"] = fewestHens;
    state.counters["smallest_pile"] = smallestPile;

    if (fewestHens < rooms * Room::SLOT_COUNT) state.SkipWithError("a hen stopped laying");
    if (smallestPile < pile.least) state.SkipWithError("the pile was sold");
    if (!game.Errors().empty()) state.SkipWithError(game.Errors().front().c_str());
}

/// A whole frame without drawing: seven rooms, 63 laying hens, a pile near its limit. At most 0.25 of BareBodies990.
void FullFarmFrame(benchmark::State& state) {
    MeasureFrames(state, BusyFarm(), FULL_PILE);
}
BENCHMARK(FullFarmFrame)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

/// One room, nine hens and thirty eggs, which all still roll. At most 0.1 of BareBodies990.
void EarlyFarmFrame(benchmark::State& state) {
    MeasureFrames(state, BusyFarm(1), EARLY_PILE);
}
BENCHMARK(EarlyFarmFrame)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

/// The game's ceiling. With tap power at its last level, the managers have hundreds of eggs in the air at once.
void MaxedFarmFrame(benchmark::State& state) {
    const auto buyAll = [](GameState& saved) {
        for (UpgradeItem& upgrade : saved.upgrades) upgrade.currentLevel = upgrade.type->maxLevel;
    };
    MeasureFrames(state, BusyFarm().With(buyAll), MAXED_PILE);
}
BENCHMARK(MaxedFarmFrame)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

/// The time is that of the longest frame from the sale until its eggs are back in the pool. At most one 60 Hz frame.
void SellFullPile(benchmark::State& state) {
    constexpr int FRAMES_OF_A_SALE = 40;
    Driver game{BusyFarm()};
    for ([[maybe_unused]] auto iteration : state) {
        FillPile(game, FULL_PILE.most);
        double longest = 0;
        for (int frame = 0; frame < FRAMES_OF_A_SALE; ++frame) {
            const Stopwatch watch;
            if (frame == 0) PlayView::Instance()->OnCollectPilePressed();
            game.Frames();
            longest = std::max(longest, watch.Worked());
        }
        state.SetIterationTime(longest / 1e3);
    }
}
BENCHMARK(SellFullPile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// "draw_calls" is at most 40. Reading a pixel back waits for the frame, so the time includes the rasteriser's.
void DrawFullFarm(benchmark::State& state) {
    Driver game{BusyFarm()};
    KeepAbilitiesRunning();
    FillPile(game, FULL_PILE.least);
    OffscreenRenderer renderer;
    FrameStats stats = renderer.Draw();
    for ([[maybe_unused]] auto iteration : state) {
        stats = renderer.Draw();
        benchmark::DoNotOptimize(renderer.ColorAt({}));
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["overdraw"] = stats.overdraw;
}
BENCHMARK(DrawFullFarm)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace henvale
