#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "drive/Driver.h"
#include "farm/eggs/PhysEggBehaviour.h"
#include "farm/nest/ItemSlotBehaviour.h"
#include "farm/play/PlayView.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

/// A minute of play, which takes in four autosaves.
constexpr int FRAMES = 3600;
constexpr int NEARLY_FULL_PILE = PlayView::MAX_PILE_SIZE - 10;
constexpr int EARLY_PILE = 30;

Farm FarmOf(int rooms) {
    Farm farm;
    farm.WithRooms(rooms);
    for (int room = 0; room < rooms; ++room) farm.WithHens(Room::SLOT_COUNT, static_cast<ChickType>(room), room);
    return farm;
}

/// Has the hens lay in turn, a few each frame, and lets their eggs land.
void FillPile(Driver& game, int size) {
    constexpr int ROOM_FOR_OWN_EGGS = 60;
    const int rooms = game.Controller().HowManyRoomsAreUnlocked();
    for (int turn = 0; PileSize() < size - ROOM_FOR_OWN_EGGS; ++turn) {
        game.Slot(turn / rooms % Room::SLOT_COUNT, turn % rooms).itemSlotBehaviour->OnLayEgg();
        if (turn % rooms == 0) game.Frames();
    }
    game.WaitUntil([size] { return PileSize() >= size; }, 60);
}

/// Takes the oldest eggs away, so that the pile stays as it is while the hens go on laying.
void TrimPile(int size) {
    auto& pile = *PlayView::physEggs;
    const auto kept = pile.end() - size;
    for (auto item = pile.begin(); item != kept; ++item) {
        (*item)->temporarilyNoValue = true;
        (*item)->OnCollect();
    }
    pile.erase(pile.begin(), kept);
}

void MeasureFrames(benchmark::State& state, int rooms, int pileSize, int slack) {
    Driver game{FarmOf(rooms)};
    FillPile(game, pileSize - slack);
    const std::size_t allocationsBefore = AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        game.Frames();
        if (PileSize() < pileSize) continue;
        state.PauseTiming();
        TrimPile(pileSize - slack);
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] = static_cast<double>(AllocationCount() - allocationsBefore) / FRAMES;
    for (int room = 0; room < rooms; ++room) {
        if (PlayView::Instance()->IsAnyChickenAsleepInGivenRoom(room)) state.SkipWithError("a hen stopped laying");
    }
    if (!game.Errors().empty()) state.SkipWithError(game.Errors().front().c_str());
}

/// A whole frame without drawing: seven rooms, 63 laying hens, a pile near its limit. At most 0.25 of BareBodies990.
void FullFarmFrame(benchmark::State& state) {
    MeasureFrames(state, Room::ROOM_COUNT, NEARLY_FULL_PILE, 20);
}
BENCHMARK(FullFarmFrame)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

/// One room, nine hens and thirty eggs, which all still roll. At most 0.1 of BareBodies990.
void EarlyFarmFrame(benchmark::State& state) {
    MeasureFrames(state, 1, EARLY_PILE + 2, 4);
}
BENCHMARK(EarlyFarmFrame)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

/// The sale and all the frames until its eggs are back in the pool. Together they fit into one frame at 60 Hz.
void SellFullPile(benchmark::State& state) {
    Driver game{FarmOf(Room::ROOM_COUNT)};
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        FillPile(game, NEARLY_FULL_PILE - 10);
        state.ResumeTiming();
        game.Tap("SellAllButton");
        game.Wait(0.6);
    }
}
BENCHMARK(SellFullPile)->Unit(benchmark::kMillisecond)->Iterations(5);

/// "draw_calls" is at most 40. Reading a pixel back waits for the frame, so the time includes the rasteriser's.
void DrawFullFarm(benchmark::State& state) {
    Driver game{FarmOf(Room::ROOM_COUNT)};
    FillPile(game, NEARLY_FULL_PILE - 10);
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
