/*
 * Tests the bars around the play view: the tabs at the bottom, the money counters, the profit
 * multiplier and the golden trail. Most tests start from a prepared farm, change state through the
 * controller, the economy or the menu, wait, and read what is on the screen. The waits are part of
 * the tests, because tabs ignore presses that follow too closely and counters move gradually.
 */
#include <gmock/gmock.h>

#include "platform/controls/Button.h"
#include "platform/graphics/Text.h"
#include "platform/graphics/TrailRenderer.h"
#include "support/Farm.h"
#include "support/Pile.h"
#include "ui/effects/EffectController.h"
#include "ui/hud/BottomMenu.h"
#include "ui/hud/TopMenu.h"
#include "ui/shop/ShopDialog.h"
#include "ui/widgets/TapRefusal.h"

namespace henvale {
namespace {

using testing::ElementsAre;

TEST(Hud, ATabOpensItsDialogInPlaceOfTheOthersOrClosesIt) {
    Driver game{Farm()};
    // The order counts, as each step starts with the dialog that the one before left open.
    // GetHardButton opens the shop over the menu, so the final ShopButton finds its own dialog
    // open and closes it.
    const std::pair<const char*, std::vector<std::string>> steps[] = {
        {"ShopButton", {"PlayView", "ShopDialog"}},    {"UpgradesButton", {"PlayView", "UpgradesDialog"}},
        {"TasksButton", {"PlayView", "TasksDialog"}},  {"MenuButton", {"PlayView", "MenuDialog"}},
        {"GetHardButton", {"PlayView", "ShopDialog"}}, {"ShopButton", {"PlayView"}}};
    for (const auto& [button, views] : steps) {
        game.Wait(0.5s);
        game.Tap(button);
        EXPECT_EQ(game.Views(), views) << "after " << button;
    }
    // There is no wait after the loop's last tap, so this press is ignored.
    game.Tap("TasksButton");
    EXPECT_THAT(game.Views(), ElementsAre("PlayView")) << "too soon after the last press";
}

TEST(Hud, AMarkedShopTabLeadsToTheMainTabAndDoesNotClose) {
    Driver game{Farm()};
    game.Wait(0.5s);
    game.Tap("GetHardButton");
    game.Wait(0.5s);
    // Without the marker this second press would close the shop. With it, the press leads to the
    // main tab and uses the marker up.
    game.Get<BottomMenu>().SetNotificationsMarker(BottomMenu::BottomMenuButtons::SHOP, true);
    game.Tap("ShopButton");
    EXPECT_TRUE(game.IsOpen("ShopDialog"));
    EXPECT_EQ(*ShopDialog::currentTab, ShopDialog::Tabs::MAIN);
    EXPECT_FALSE(game.Find("ShopButton/Marker"));
}

TEST(Hud, ShowsANewPlayerOnlyWhatHasBeenReached) {
    // A driver given no farm starts a new game.
    Driver game;
    for (const char* feature :
         {"GetSoftButton", "AdBoostPanel", "UpgradesViewToggle", "RoomBrowser", "RoomManagerButton"}) {
        EXPECT_FALSE(game.Find(feature)) << feature;
    }
    EXPECT_FALSE(game.Get<Button>("ShopButton").interactable);
    EXPECT_TRUE(game.Get<Button>("MenuButton").interactable);
}

TEST(Hud, ALockedTabSaysNoToATapAndKeepsItsMarkerUntilItOpens) {
    Driver game{Farm()};
    auto& menu = game.Get<BottomMenu>();
    menu.SetButtonEnabled(BottomMenu::BottomMenuButtons::TASKS, false);
    // The marker is set while the tab is locked. It stays hidden but is remembered, and shows up
    // when the tab is enabled.
    menu.SetNotificationsMarker(BottomMenu::BottomMenuButtons::TASKS, true);
    game.Wait(0.5s);
    EXPECT_FALSE(game.Find("TasksButton/Marker"));
    game.Tap("TasksButton");
    EXPECT_TRUE(game.Get<TapRefusal>("TasksButton").IsShaking());
    EXPECT_THAT(game.Views(), ElementsAre("PlayView"));

    menu.SetButtonEnabled(BottomMenu::BottomMenuButtons::TASKS, true);
    EXPECT_TRUE(game.Find("TasksButton/Marker"));
    // This gives the shaking from the refused tap time to end before the next press.
    game.Wait(1s);
    game.Tap("TasksButton");
    EXPECT_FALSE(game.Get<TapRefusal>("TasksButton").IsShaking());
    EXPECT_TRUE(game.IsOpen("TasksDialog"));
}

TEST(Hud, ACountKeepsItsPaceWhenItsTargetMovesAndWaitsWhilePaused) {
    Driver game{Farm()};
    game.Wait(0.5s);
    game.Controller().AddMoney({Currency::SOFT, 100});
    game.Wait(0.5s);
    game.Controller().AddMoney({Currency::SOFT, 900});
    // The target moved from 100 to 1000, and the label has to arrive within 0.35 seconds of that.
    game.Wait(0.35s);
    EXPECT_EQ(game.TextOf("SoftMoney/Amount"), "1000");

    // The flag is static and so outlives this game. It must be set back to false, here also to let
    // the label catch up with the empty balance.
    TopMenu::moneyLabelUpdatePaused = true;
    game.Controller().RemoveMoney({Currency::SOFT, 1000});
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("SoftMoney/Amount"), "1000");
    TopMenu::moneyLabelUpdatePaused = false;
    game.Wait(0.6s);
    EXPECT_EQ(game.TextOf("SoftMoney/Amount"), "0");
}

TEST(Hud, TheMultiplierShowsFromOnePointOne) {
    Driver game{Farm()};
    // 1.04 is too little to show, and 12 appears without a decimal. The closing 1 checks that a
    // text already shown is taken away again.
    const std::pair<float, const char*> cases[] = {{1.04f, ""}, {1.1f, "x1.1"}, {12, "x12"}, {1, ""}};
    for (const auto& [multiplier, text] : cases) {
        Game::Economy().StartTemporaryProfitBoost(multiplier);
        game.Wait(0.5s);
        EXPECT_EQ(game.TextOf("ProfitMultiplier"), text);
    }
}

TEST(Hud, TheLargestBalancesStayReadable) {
    constexpr float MOST = 2'147'400'000;
    Driver game{Farm().WithMoney(MOST).WithMoney(MOST, Currency::HARD)};
    game.Wait(1s);
    for (const char* counter : {"SoftMoney/Amount", "HardMoney/Amount"}) {
        SCOPED_TRACE(counter);
        EXPECT_EQ(game.TextOf(counter), "2.147B");
        const Text& amount = game.Get<Text>(counter);
        // The text may shrink to fit its box, but not below three quarters of its set size.
        EXPECT_GE(amount.FittedFontSize(), 0.75f * amount.fontSize);
    }
}

TEST(Hud, AfterATimedBoostTheTrailStaysGoldenWhileTheMultiplierIsTwoOrMore) {
    // Each prestige coin adds a tenth.
    const std::pair<float, bool> cases[] = {{15, true}, {5, false}};
    for (const auto& [coins, stays] : cases) {
        SCOPED_TRACE(coins);
        Driver game{Farm().WithMoney(coins, Currency::PRESTIGE)};
        // Held by reference, so the lambda sees the trail's colours at the moment it is called.
        const Gradient& trail = game.Get<TrailRenderer>().gradient;
        const auto golden = [&] { return trail.Evaluate(0) == EffectController::COLOR_GOLDEN; };
        Game::Economy().StartTemporaryProfitBoost(3);
        game.Wait(0.5s);
        EXPECT_TRUE(golden());

        Game::Economy().EndTemporaryProfitBoost();
        game.Wait(0.5s);
        EXPECT_EQ(golden(), stays);
    }
}

}  // namespace
}  // namespace henvale
