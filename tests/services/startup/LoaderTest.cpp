/*
 * Covers start-up and the services it leaves running: how long the loader waits for ads, whether
 * the services survive a change of scene, and whether the game opens when its trackers fail. A
 * last test checks the address that sharing a message opens.
 */
#include <gmock/gmock.h>

#include "core/store/PurchaseManager.h"
#include "drive/Driver.h"
#include "farm/play/PlayView.h"
#include "platform/device/BuildSettings.h"
#include "platform/device/Links.h"
#include "services/ads/AdManager.h"
#include "services/startup/SocialManager.h"
#include "support/Farm.h"

namespace henvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Loader, WaitsForTheAdNetworkOnlyAsLongAsItIsWorthIt) {
    const struct {
        const char* name;
        AdCondition ads;
        bool online;
        double seconds;
    } cases[] = {
        {"ready", AdCondition::READY, true, 0},
        {"unsupported", AdCondition::UNSUPPORTED, true, 0},
        {"offline", AdCondition::READY, false, 2},
        {"slow", AdCondition::SLOW, true, 10},
    };
    for (const auto& [name, ads, online, seconds] : cases) {
        SCOPED_TRACE(name);
        // The driver is told not to pass the loader itself, so that the wait can be timed from
        // here.
        Driver game{{.online = online, .conditions = {.ads = ads}, .passLoader = false}};
        const double waited = game.WaitUntil(PlayView::IsOpen, 15s);
        EXPECT_GE(waited, seconds);
        // Allows a fifth more and 0.3 seconds: 0.3 for no wait, 2.7 for two seconds and 12.3 for
        // ten, all within the 15-second limit above.
        EXPECT_LE(waited, seconds * 1.2 + 0.3);
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

TEST(Loader, ItsServicesOutliveEveryGameScene) {
    Driver game{Farm()};
    // Taken before the reset, so the later check is about these same objects and not about
    // replacements.
    const Handle<AdManager> ads = AdManager::Instance();
    const Handle<PurchaseManager> purchases = PurchaseManager::Instance();
    game.Controller().StartPrestigeReset(false);
    game.Wait(1s);
    EXPECT_TRUE(ads && purchases);
    EXPECT_TRUE(AdManager::IsVideoAdReady());
}

TEST(Loader, TheGameStartsWithoutItsTrackers) {
    Driver game{Farm(), {.conditions = {.trackersStart = false}}};
    game.Wait(1s);
    // Both failures must be logged, which proves that the trackers really did fail before the game
    // opened.
    EXPECT_TRUE(game.Logged("app-events service failed"));
    EXPECT_TRUE(game.Logged("InitializeAttribution ERROR"));
    EXPECT_TRUE(PlayView::IsOnTop());
}

TEST(SocialManager, OpensTheSharePageWithTheMessageEscaped) {
    Driver game{Farm()};
    SocialManager::Instance()->ShareTwitterMessage();
    const std::string text =
        "Playing Henvale Pipwick - the chicken clicker game! " + std::string(BuildSettings::SOCIAL_HANDLE) +
        " #HenvalePipwick\n Check it out on Google Play: " + std::string(BuildSettings::STORE_PAGE_URL);
    // The whole message is escaped at once, since a bare # would end the query and lose the rest
    // of the text. Exactly one page may be opened.
    EXPECT_THAT(game.device.host.openedUrls,
                ElementsAre(std::string(BuildSettings::SHARE_URL) + "?text=" + Links::Escape(text)));
}

}  // namespace
}  // namespace henvale
