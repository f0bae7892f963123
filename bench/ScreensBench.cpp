// What it costs to open each screen over a busy farm, drawn and with sound, and what stays in memory afterwards.

#include <benchmark/benchmark.h>

#include <thread>

#include "BusyFarm.h"
#include "Stopwatch.h"
#include "core/data/ItemDatabase.h"
#include "farm/managers/RoomManagerDialog.h"
#include "farm/rooms/RoomBrowser.h"
#include "platform/audio/OggReader.h"
#include "platform/device/AssetFolder.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Store.h"
#include "progression/boosts/AdBoostStartDialog.h"
#include "progression/boosts/TimedGiftDialog.h"
#include "progression/daily/DailyQuestDialog.h"
#include "progression/missions/StartMissionDialog.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "progression/rewards/OfflineEarningsDialog.h"
#include "progression/rewards/PrestigeInfoDialog.h"
#include "progression/rewards/PrestigeStartDialog.h"
#include "progression/tasks/TasksDialog.h"
#include "progression/wheel/SpinWheelDialog.h"
#include "services/ads/LoadDialog.h"
#include "support/Pile.h"
#include "ui/dialogs/ContactDialog.h"
#include "ui/dialogs/DisabledDialog.h"
#include "ui/dialogs/ErrorDialog.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/MenuDialog.h"
#include "ui/dialogs/RateAppDialog.h"
#include "ui/dialogs/SelectEggDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/StatsDialog.h"
#include "ui/shop/GoToShopPopupDialog.h"
#include "ui/shop/IAPCollectDialog.h"
#include "ui/shop/PurchaseSheet.h"
#include "ui/shop/ShopDialog.h"
#include "ui/upgrades/UpgradesDialog.h"

namespace henvale {
namespace {

/// Long enough for a dialog to have popped in. What it shows is loaded in any of these frames.
constexpr int OPENING_FRAMES = 20;
// Used as indexes 0 to 2 into the database's missions, which must hold at least that many.
constexpr int MISSION_COUNT = 3;
constexpr double BYTES_PER_MB = 1e6;

// One way to bring up a screen. The name becomes part of a benchmark's name, and `open` runs
// inside the first measured frame.
struct Opening {
    std::string name;
    std::function<void()> open;
    /// A mission stays until it is over.
    bool closes = true;
};

// Makes a new item for each call, so a second opening does not get one that was already handed
// out.
std::shared_ptr<RewardItem> Coins() {
    return std::make_shared<RewardItem>(MoneyValue{Currency::SOFT, 12345});
}

void ShowReward() {
    // The reward has to be set before the dialog is shown.
    CollectRewardDialog::SetRewardItem(Coins());
    CollectRewardDialog::Show();
}

void ShowPurchase() {
    IAPCollectDialog::SetRewardItem(Coins());
    IAPCollectDialog::Show();
}

/// The store puts up its sheet as it is asked for a product.
void ShowPurchaseSheet() {
    Store::Get().Buy("cash.1", PurchaseKind::CONSUMABLE);
}

// Gives a reference into the database and not a copy, because the callers pass its address on.
const TempMissionData& Mission(int index) {
    return ItemDatabase::Get().tempMissions.at(index);
}

// Also runs while the program's statics are being set up, before there is a game. The entries
// therefore only capture numbers, and look up missions, rooms and dialogs when they are opened.
// VisitEverything goes through them in this order within one game.
std::vector<Opening> AllOpenings() {
    std::vector<Opening> openings{{"Dialog/SelectEgg", SelectEggDialog::Show},
                                  {"Dialog/RoomManager", RoomManagerDialog::Show},
                                  {"Dialog/Tasks", TasksDialog::Show},
                                  {"Dialog/DailyQuest", DailyQuestDialog::Show},
                                  {"Dialog/SpinWheel", SpinWheelDialog::Show},
                                  {"Dialog/CollectReward", ShowReward},
                                  {"Dialog/OfflineEarnings", OfflineEarningsDialog::Show},
                                  {"Dialog/PrestigeInfo", PrestigeInfoDialog::Show},
                                  {"Dialog/PrestigeStart", PrestigeStartDialog::Show},
                                  {"Dialog/GoToShop", GoToShopPopupDialog::Show},
                                  {"Dialog/IAPCollect", ShowPurchase},
                                  {"Store/PurchaseSheet", ShowPurchaseSheet},
                                  {"Dialog/Upgrades", UpgradesDialog::Show},
                                  {"Dialog/AdBoostStart", AdBoostStartDialog::Show},
                                  {"Dialog/TimedGift", TimedGiftDialog::Show},
                                  {"Dialog/Menu", MenuDialog::Show},
                                  {"Dialog/Settings", SettingsDialog::Show},
                                  {"Dialog/Stats", StatsDialog::Show},
                                  {"Dialog/Contact", ContactDialog::Show},
                                  {"Dialog/RateApp", RateAppDialog::Show},
                                  {"Dialog/ExitGame", ExitGameDialog::Show},
                                  {"Dialog/Error", ErrorDialog::Show},
                                  {"Dialog/Disabled", DisabledDialog::Show},
                                  {"Dialog/Load", LoadDialog::Show}};
    // Runs from 0 up to and including PRESTIGE, so a tab with a higher value would be left out.
    for (int tab = 0; tab <= static_cast<int>(ShopDialog::Tabs::PRESTIGE); ++tab) {
        openings.push_back({fmt::format("Dialog/Shop{}", tab), [tab] {
                                // The tab is static state and is chosen before the dialog is
                                // shown.
                                ShopDialog::currentTab = static_cast<ShopDialog::Tabs>(tab);
                                ShopDialog::Show();
                            }});
    }
    // Room 0 is left out, since it is the one that ReturnToBarn goes back to.
    for (int room = 1; room < Room::ROOM_COUNT; ++room) {
        openings.push_back({fmt::format("Room/{}", room), [room] { RoomBrowser::Instance()->OnRoomPressed(room); }});
    }
    for (int mission = 0; mission < MISSION_COUNT; ++mission) {
        openings.push_back({fmt::format("Dialog/StartMission{}", mission), [mission] {
                                StartMissionDialog::SetItem(&Mission(mission));
                                StartMissionDialog::Show();
                            }});
        // The last `false` is `closes`: Open does not try such an entry a second time, and
        // VisitEverything waits for its end.
        openings.push_back({fmt::format("Mission/{}", mission),
                            [mission] { GameController::OnTempMissionStart(&Mission(mission), 1, false); }, false});
    }
    return openings;
}

// Both in milliseconds: `elapsed` on the wall clock, `worked` as processor time of this thread
// alone.
struct FrameCost {
    double elapsed = 0;
    double worked = 0;
};

/// A game that has just been launched and has preloaded its pictures. It is drawn in every frame.
class DrawnGame {
public:
    // Declared before the renderer, so it is made first and destroyed last.
    Driver game{BusyFarm(), {.audio = AudioMode::LOOPBACK}};
    // The highest value seen by Play. The draws made while preloading do not count towards it.
    std::size_t mostTextureBytes = 0;

    double preloadingMilliseconds = 0;

    DrawnGame() {
        game.Wait(4s);
        // Started after the wait, so those four seconds are left out. The loop draws without
        // advancing the game and sleeps between tries, so it may notice the end of preloading some
        // 16 ms late.
        const Stopwatch watch;
        while (_renderer.Draw().preloading) std::this_thread::sleep_for(16ms);
        preloadingMilliseconds = watch.Elapsed();
        // Two frames whose cost is thrown away, so that the first measured one follows ordinary
        // frames.
        Play(2);
    }

    /// Gives the cost of the longest frame. The first one includes `action`.
    FrameCost Play(int frames, const std::function<void()>& action = {}) {
        FrameCost longest;
        for (int frame = 0; frame < frames; ++frame) {
            const Stopwatch watch;
            // Runs after the watch has started, so that opening the screen counts as part of its
            // first frame.
            if (frame == 0 && action) action();
            game.Frames();
            mostTextureBytes = std::max(mostTextureBytes, _renderer.Draw().textureBytes);
            benchmark::DoNotOptimize(_renderer.ColorAt({}));  // Waits for the rasteriser.
            // Each figure has its own maximum, and the two may come from different frames. Frames
            // of 10 ms with 4 worked and 8 ms with 7 worked give 10 and 7.
            longest = {std::max(longest.elapsed, watch.Elapsed()), std::max(longest.worked, watch.Worked())};
        }
        return longest;
    }

    // Brings the game back to room 0 with a single view left, so that the next opening starts from
    // the same place.
    void ReturnToBarn() {
        // The sheet is looked up in the scene and cancelled on its own, before the views are
        // closed.
        if (auto* sheet = Scene::FindComponent<PurchaseSheet>()) sheet->OnCancelPressed();
        while (game.Views().size() > 1) ViewManager::Instance()->CloseView();
        // Gives the closing views half a second before the room changes.
        game.Wait(0.5);
        RoomBrowser::Instance()->OnRoomPressed(0);
        game.Wait(0.5);
        // The waits above are not drawn, so these two frames bring the renderer up to date before
        // anything is measured again.
        Play(2);
    }

private:
    OffscreenRenderer _renderer;
};

/// The time is that of the longest frame of the first opening since the launch. It fits into one frame at 60 Hz.
void Open(benchmark::State& state, const Opening& opening) {
    for ([[maybe_unused]] auto iteration : state) {
        // A new game for each iteration, so nothing that another opening has loaded makes this one
        // look cheaper.
        DrawnGame drawn;
        const FrameCost first = drawn.Play(OPENING_FRAMES, opening.open);
        // The library expects seconds, so 12 ms is passed on as 0.012.
        state.SetIterationTime(first.elapsed / 1e3);
        state.counters["first_cpu_ms"] = first.worked;
        if (opening.closes) {
            drawn.ReturnToBarn();
            // The same screen in the same game. What the first opening left loaded can be used
            // again, so the gap between the two shows the cost of the first time.
            const FrameCost again = drawn.Play(OPENING_FRAMES, opening.open);
            state.counters["again_ms"] = again.elapsed;
            state.counters["again_cpu_ms"] = again.worked;
        }
        if (!drawn.game.Errors().empty()) state.SkipWithError(drawn.game.Errors().front().c_str());
    }
}

// Initialising this constant registers the benchmarks before main runs. The value itself is of no
// use.
[[maybe_unused]] const bool OPENINGS_REGISTERED = [] {
    for (const Opening& opening : AllOpenings()) {
        // The library keeps its own copies of the name and the opening, so the list may go after
        // the loop. "Dialog/Tasks" is registered as "OpenDialog/Tasks".
        benchmark::RegisterBenchmark(("Open" + opening.name).c_str(), Open, opening)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return true;
}();

/// As if every effect had been played. Music is streamed.
std::size_t DecodedSoundBytes() {
    std::size_t bytes = 0;
    for (const std::string& name : AssetFolder::List("audio/sfx", ".ogg")) {
        // A sample takes two bytes, so a count of 1000 adds 2000.
        bytes += OggReader(AssetFolder::PathOf(name)).SampleCount() * sizeof(std::int16_t);
    }
    return bytes;
}

/// The most that textures take at 720 x 1280 on a tour of all screens. With the sounds, it stays under 128 MB.
void VisitEverything(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        // One game for the whole tour, unlike in Open, so that textures kept from earlier screens
        // add up.
        DrawnGame drawn;
        double longest = 0;
        for (const Opening& opening : AllOpenings()) {
            longest = std::max(longest, drawn.Play(OPENING_FRAMES, opening.open).worked);
            if (!opening.closes) {
                // A mission has to be over before the way back. It may end with a reward on show
                // or with the play view on top, and gets up to five minutes for it.
                drawn.game.WaitUntil([] { return CollectRewardDialog::IsOpen() || PlayView::IsOnTop(); }, 5min);
            }
            // Also closes the reward that a mission may have left open.
            drawn.ReturnToBarn();
        }
        state.counters["preloading_ms"] = drawn.preloadingMilliseconds;
        state.counters["longest_cpu_ms"] = longest;
        // Includes the frames played at the launch and on the way back, and not just those of the
        // openings.
        state.counters["texture_MB"] = static_cast<double>(drawn.mostTextureBytes) / BYTES_PER_MB;
        state.counters["sound_MB"] = static_cast<double>(DecodedSoundBytes()) / BYTES_PER_MB;
    }
}
BENCHMARK(VisitEverything)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace henvale
