/*
 * Runs the local ads, store, event journal and notifications on a simulated device and checks what
 * reaches the caller, the disk or the notification list. Ads and purchases answer through
 * callbacks, so their tests run frames before they read results. The journal and notification
 * tests have no scene and drive the device's Update themselves, with Relaunch for a restart on the
 * same data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/TestScene.h"
#include "platform/device/DataFolder.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/services/LocalServices.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalAds : public testing::Test {
protected:
    void Start(AdCondition condition) {
        // Set ahead of Initialize, which already depends on it.
        device.host.conditions.ads = condition;
        network.Initialize({"id"});
        scene.Frames();
    }
    void Show() {
        network.Show("reward", {.onResult = [this](AdResult result) { results.push_back(result); }});
    }

    SimulatedDevice device;
    TestScene scene;
    AdNetwork& network = AdNetwork::Get();
    std::vector<AdResult> results;
};

TEST_F(LocalAds, EveryShowingHasExactlyOneResult) {
    std::function<void(AdResult)> finish;
    // Keeps the video's callback in the test, which can then end the video late, twice or not at
    // all.
    HouseVideo::SetPresenter([&](std::function<void(AdResult)> given) { finish = std::move(given); });
    Start(AdCondition::READY);

    Show();
    Show();  // While the first is on screen.
    scene.Wait(10);
    finish(AdResult::SKIPPED);
    // Comes after the video has its result and must be ignored.
    finish(AdResult::FINISHED);
    scene.Frames(2);
    // The second showing fails while the first is still open, so its result comes first.
    EXPECT_THAT(results, ElementsAre(AdResult::FAILED, AdResult::SKIPPED));

    Show();
    // Drops the last copy of the callback, which counts as a failure, so a caller is not left
    // waiting for a screen that is gone.
    finish = nullptr;  // The video's screen is destroyed.
    scene.Frames();
    EXPECT_THAT(results, ElementsAre(AdResult::FAILED, AdResult::SKIPPED, AdResult::FAILED));
    EXPECT_TRUE(network.IsReady("reward"));
}

TEST_F(LocalAds, ASlowNetworkGetsThereInTheEndButNotInTheBackground) {
    Start(AdCondition::SLOW);
    scene.Wait(11);
    EXPECT_FALSE(network.IsInitialized());
    scene.Wait(2);
    EXPECT_FALSE(network.IsReady("reward"));
    // Brings the wait to just over 17 s, after which the video can be shown.
    scene.Wait(4.1);

    Show();
    scene.engine.EnterBackground();
    // Longer than the 5.1 s that suffice in the foreground, so an empty list shows that the video
    // stands still meanwhile.
    scene.Wait(6);
    EXPECT_THAT(results, IsEmpty());
    scene.engine.EnterForeground();
    scene.Wait(5.1);
    EXPECT_THAT(results, ElementsAre(AdResult::FINISHED));
}

TEST_F(LocalAds, StartsOnceOnlineAndHasEachTrouble) {
    device.host.online = false;
    Start(AdCondition::FAIL);
    EXPECT_FALSE(network.IsInitialized());
    device.host.online = true;
    // Coming online is enough; Initialize is not called again.
    scene.Wait(0.5);
    // Under FAIL a video is offered as ready and goes wrong only when shown.
    EXPECT_TRUE(network.IsReady());
    Show();
    scene.Frames();
    EXPECT_THAT(results, ElementsAre(AdResult::FAILED));

    for (const AdCondition condition : {AdCondition::NO_VIDEO, AdCondition::UNSUPPORTED}) {
        // Takes effect at the next question, without a new start.
        device.host.conditions.ads = condition;
        EXPECT_FALSE(network.IsReady());
    }
}

TEST(LocalStore, PaysOnlyAConfirmedPurchaseAndStaysUsable) {
    SimulatedDevice device;
    TestScene scene;
    LocalStore::SetCatalogue(
        *Json::Parse(R"({"products":[{"id":"cash","payouts":[{"subtype":"HardCurrency","quantity":20}]}]})"));
    std::function<void(bool)> answer;
    LocalStore::SetPresenter([&](const Product&, PurchaseKind, std::function<void(bool)> given) { answer = given; });
    double paid = 0;
    std::vector<PurchaseFailure> failures;
    Store::Get().Initialize({
        .onPurchaseComplete = [&](const Product& product) { paid += product.payouts.at(0).quantity; },
        .onPurchaseFailed = [&](const std::string&, PurchaseFailure why) { failures.push_back(why); },
    });
    const auto buy = [&](const char* id) {
        Store::Get().Buy(id, PurchaseKind::CONSUMABLE);
        scene.Frames(2);
    };

    // Comes before any frame has passed since Initialize, so the store is not ready yet. The
    // frames inside buy make it ready for the next call.
    buy("cash");
    buy("nothing");
    buy("cash");
    // The sheet of the purchase before is still open, so this one is turned down and the first
    // stays pending.
    buy("cash");
    answer(false);
    scene.Frames(2);
    buy("cash");
    // Losing the callback counts as cancelling and frees the store for the next purchase.
    answer = nullptr;  // The sheet is destroyed.
    scene.Frames(2);
    EXPECT_EQ(paid, 0);
    EXPECT_THAT(failures, ElementsAre(PurchaseFailure::STORE_NOT_READY, PurchaseFailure::UNKNOWN_PRODUCT,
                                      PurchaseFailure::ANOTHER_PURCHASE_PENDING, PurchaseFailure::CANCELLED,
                                      PurchaseFailure::CANCELLED));

    buy("cash");
    answer(true);
    // A repeated answer must not pay again: the total stays 20, not 40.
    answer(true);
    scene.Frames(2);
    EXPECT_EQ(paid, 20);
}

TEST(EventJournal, IsBufferedFlushedAndBounded) {
    SimulatedDevice device;
    PlayAnalytics::Get().DesignEvent("Sell:Eggs", 2.5f);
    // The event is still only in memory; the Update below, called with true, writes it out.
    EXPECT_FALSE(DataFolder::Exists(EventJournal::FILE_NAME));
    Device::Current().Update(0, true);
    EXPECT_EQ(DataFolder::Read(EventJournal::FILE_NAME),
              R"({"service":"game","kind":"design","name":"Sell:Eggs","value":2.5,"time":"2026-03-02T09:00:00Z"})"
              "\n");

    for (int i = 0; i < 2000; ++i) EngineEvents::Get().CustomEvent(std::string(1000, 'x'));
    EngineEvents::Get().CustomEvent("the_last");
    // No Update follows the last event, so the relaunch has to get it to disk.
    device.Relaunch();
    EXPECT_LE(DataFolder::SizeOf(EventJournal::FILE_NAME), EventJournal::MAX_FILE_BYTES);
    EXPECT_LE(DataFolder::SizeOf(EventJournal::OLDER_FILE_NAME), EventJournal::MAX_FILE_BYTES);
    EXPECT_NE(DataFolder::Read(EventJournal::FILE_NAME)->find("the_last"), std::string::npos);
}

TEST(EventJournal, GivesWayToTheSave) {
    constexpr std::int64_t KIB = 1024;
    SimulatedDevice device;
    DataFolder::InjectCapacity(256 * KIB);
    DataFolder::KeepFree(64 * KIB);
    // About 500 KB of events for a disk of 256 KiB, of which the journal must leave 64 free.
    for (int i = 0; i < 500; ++i) EngineEvents::Get().CustomEvent(std::string(1000, 'x'));
    Device::Current().Update(0, true);
    EXPECT_GE(DataFolder::FreeBytes(), 64 * KIB);

    // As a journal that knew no bounds would have left it.
    DataFolder::Append(EventJournal::OLDER_FILE_NAME, std::string(DataFolder::FreeBytes(), 'x'));
    ASSERT_EQ(DataFolder::FreeBytes(), 0);
    // Fits only if room is made on the full disk. The older journal just grew by at least 64 KiB,
    // so deleting it is enough for 40.
    EXPECT_TRUE(DataFolder::Write("save", std::string(40 * KIB, 's')));
    EXPECT_FALSE(DataFolder::Exists(EventJournal::OLDER_FILE_NAME));

    const std::int64_t journal = DataFolder::SizeOf(EventJournal::FILE_NAME);
    EngineEvents::Get().CustomEvent("short_of_room");
    Device::Current().Update(0, true);
    // With too little room left, the event is dropped rather than eating into the reserve.
    EXPECT_EQ(DataFolder::SizeOf(EventJournal::FILE_NAME), journal);
}

TEST(EventJournal, NeverWritesThroughALink) {
    namespace fs = std::filesystem;
    SimulatedDevice device;
    const std::string outside = device.DataPath() + "-outside";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first case.
    std::ofstream{outside} << "not ours";
    const std::string missing = device.DataPath() + "-missing";
    // The hard link is the hard case: it looks like an ordinary file, and only its link count
    // shows that the file has another name.
    const struct {
        const char* link;
        std::string target;
        void (*make)(const fs::path&, const fs::path&);
    } links[] = {
        {"a link to a file outside", outside,
         [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); }},
        {"a broken link", missing, [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); }},
        {"a second name of a file outside", outside,
         [](const fs::path& to, const fs::path& at) { fs::create_hard_link(to, at); }},
    };
    for (const auto& [link, target, make] : links) {
        SCOPED_TRACE(link);
        device.Relaunch();
        // Frees the name for the new link. Removing a link leaves its target alone.
        fs::remove(DataFolder::PathOf(EventJournal::FILE_NAME));
        make(target, DataFolder::PathOf(EventJournal::FILE_NAME));
        EngineEvents::Get().CustomEvent("tap");
        Device::Current().Update(0, true);
        // Opening a broken link for writing would create its target.
        EXPECT_FALSE(fs::exists(missing));
        // The text "not ours" has 8 bytes, and an appended event would make it longer.
        EXPECT_EQ(fs::file_size(outside), 8U);
    }
    fs::remove(outside);
}

TEST(Notifications, OutlastARestartAndShowOnceWhenDue) {
    SimulatedDevice device;
    Notifications::Get().Schedule({.id = 1, .title = "missed"}, TimeSpan::FromHours(1));
    Notifications::Get().Schedule({.id = 2, .title = "replaced"}, TimeSpan::FromHours(3));
    // The same id takes the place of the earlier entry, so only this title may appear.
    Notifications::Get().Schedule({.id = 2, .title = "🐓 Gift"}, TimeSpan::FromHours(3));
    Notifications::Get().Schedule({.id = 3, .title = "cancelled"}, TimeSpan::FromHours(3));
    Notifications::Get().Cancel(3);
    device.clock.Advance(TimeSpan::FromHours(2));
    device.Relaunch();
    Device::Current().Update(0);
    // The first one fell due before the relaunch and is not shown late.
    EXPECT_THAT(device.host.shownNotifications, IsEmpty());

    device.clock.Advance(TimeSpan::FromHours(1));
    Device::Current().Update(0, true);
    // A second Update at the same time must not show it again.
    Device::Current().Update(0);
    EXPECT_THAT(device.host.shownNotifications, ElementsAre(testing::Field(&SimulatedHost::Notice::title, "🐓 Gift")));
}

}  // namespace
}  // namespace henvale
