/*
 * Checks the play screen as a whole: which controls can be reached, how rooms are bought, and how
 * the upgrade view, missions and the special egg get in each other's way. Taps go through the real
 * controls, and a few direct calls to PlayView test rules that the controls alone would not reach.
 * The upgrade view's state and several switches are static, so a test that sets such a switch
 * turns it off again before checking the normal case.
 */
#include <gmock/gmock.h>

#include "core/data/TempMissionData.h"
#include "farm/play/UpgradesViewToggle.h"
#include "platform/controls/Toggle.h"
#include "platform/scene/DrawList.h"
#include "progression/tutorial/QuestManager.h"
#include "support/Farm.h"
#include "support/Pile.h"
#include "ui/hud/LeftContent.h"

namespace henvale {
namespace {

TEST(PlayView, FastTappingClearsTheMenusAwayUntilItStops) {
    Driver game{Farm().WithHens(9).WithRooms(2).WithHens(9, ChickType::WHITE, 1)};
    // Two rounds over nine nests, which spreads the taps so that no hen gets more than two in a
    // run.
    const auto tapEachHen = [&game](double pause) {
        for (int tap = 0; tap < 18; ++tap) {
            game.Tap("Nest" + std::to_string(tap % Room::SLOT_COUNT));
            game.Wait(pause);
        }
    };
    game.Wait(0.9s);
    EXPECT_TRUE(game.CanTouch("ShopButton")) << "the hens' own first taps do not count";
    // Taken after the set-up taps, so the total at the end holds the player's taps alone.
    const int tapsBefore = game.State().statistics.lifetimeTaps;
    // At most five taps a second leave the menus in place; the next run, at up to ten, clears
    // them.
    tapEachHen(0.2);
    EXPECT_TRUE(game.CanTouch("ShopButton"));

    tapEachHen(0.1);
    EXPECT_FALSE(game.CanTouch("ShopButton"));
    EXPECT_FALSE(game.CanTouch("NextRoomButton"));
    EXPECT_TRUE(*LeftContent::LEFT_MENU_TIMERS_ARE_PAUSED);
    // Selling stays possible while the other controls are away.
    EXPECT_TRUE(game.CanTouch("SellAllButton"));

    game.Wait(1.8s);
    EXPECT_TRUE(game.CanTouch("ShopButton"));
    EXPECT_FALSE(*LeftContent::LEFT_MENU_TIMERS_ARE_PAUSED);
    // Two runs of 18 taps.
    EXPECT_EQ(game.State().statistics.lifetimeTaps, tapsBefore + 36);
}

TEST(PlayView, NoOtherControlReachesOverANest) {
    // A usual and a taller window, since the layout shifts with the height.
    for (const Vec2 window : {Vec2{720, 1280}, Vec2{720, 1600}}) {
        Driver game{Farm().WithRooms(2).WithHens(9, ChickType::WHITE, 1).WithAbility(0).WithAbility(1),
                    {.windowSize = window}};
        game.Wait(0.5s);
        game.Tap("Room1");
        for (int slot = 0; slot < Room::SLOT_COUNT; ++slot) {
            const SceneObject& nest = game.Get("Nest" + std::to_string(slot));
            // Drawn in by one unit so the corners lie inside the nest and not on an edge it may
            // share with a neighbour.
            const Rect area = nest.ScreenRect().Inset(Insets::All(1));
            for (const Vec2 corner : {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
                // The topmost thing at each corner has to be the nest or a part of it.
                EXPECT_TRUE(DrawList::HitTest(corner)->Object().IsWithin(nest)) << nest.name;
            }
        }
    }
}

TEST(PlayView, ARoomIsBoughtForCoinsOrCash) {
    Driver game{
        Farm().With([](GameState& state) { state.reachedFirstRoomPurchase = state.kitchenUnlockedTutorial = false; })};
    game.Wait(0.5s);
    // A reference into the live state, so it shows each purchase without being fetched again.
    const std::vector<Room>& rooms = game.State().rooms;
    game.Tap("Room2");
    EXPECT_EQ(game.TextOf("LockedRoomTitle"), rooms[2].title);
    // Without money neither button buys the room.
    game.Tap("BuyRoomSoftButton");
    game.Tap("BuyRoomHardButton");
    EXPECT_FALSE(rooms[2].unlocked);
    EXPECT_TRUE(game.IsOpen("GoToShopPopupDialog"));
    game.Back();

    // Exactly the price, so the balance must come back to zero.
    game.Controller().AddMoney(rooms[2].hardPrice);
    game.Tap("BuyRoomHardButton");
    EXPECT_TRUE(rooms[2].unlocked);
    EXPECT_EQ(game.Money(Currency::HARD), 0);
    EXPECT_FALSE(game.IsVisible("LockedRoomInfo"));

    // Leads from room 2 back to room 1, which is still locked.
    game.Tap("PrevRoomButton");
    game.Controller().AddMoney(rooms[1].softPrice);
    game.Tap("BuyRoomSoftButton");
    EXPECT_TRUE(rooms[1].unlocked);
    EXPECT_EQ(game.Money(), 0);
    EXPECT_TRUE(game.State().reachedFirstRoomPurchase);
    game.WaitUntil([] { return QuestManager::IsTutorialWithGivenIndexRunning(QuestLine::KITCHEN_UNLOCKED); });
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(PlayView, TheUpgradeSwitchShowsTheViewThatIsReallyOn) {
    Driver game{Farm().WithHen(0)};
    game.Wait(0.5s);
    const Toggle& toggle = *game.Get<UpgradesViewToggle>().toggle;
    // Makes the view refuse to open, so the switch has to fall back instead of staying on by
    // itself.
    PlayView::disableRoomAndUpgradeButtons = true;
    game.Tap("UpgradesViewToggle");
    EXPECT_FALSE(*PlayView::_upgradesViewVisible || toggle.IsOn());

    PlayView::disableRoomAndUpgradeButtons = false;
    game.Tap("UpgradesViewToggle");
    game.Tap("Room1");
    // Room 1 is locked and has nothing to upgrade, so the switch is blocked there. The view is
    // still on when room 0 returns.
    EXPECT_FALSE(toggle.IsInteractable());
    game.Tap("Room0");
    EXPECT_TRUE(game.CanTouch("NestUpgradesMultiplierButton"));
    EXPECT_FALSE(game.IsVisible("RoomManagerButton"));

    // Changed from code and not by a tap; the switch has to follow all the same.
    PlayView::Instance()->SetUpgradesViewVisible(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(game.CanTouch("RoomManagerButton"));
}

TEST(PlayView, AMissionClosesTheUpgradeViewAndOneWithoutAnOverlayNeverStarts) {
    Driver game{Farm().WithHens(9)};
    game.Wait(0.5s);
    game.Tap("UpgradesViewToggle");
    PlayView& view = *PlayView::Instance();
    const TempMissionData& mission = game.Controller().GetTempMissions().at(TempMissionData::HYPERACTIVE_MISSION_INDEX);

    // A copy, so the game's own mission keeps its working overlay name.
    TempMissionData misspelt = mission;
    misspelt.overlayTemplate = "NoSuchOverlay";
    view.OnTempMissionStart(misspelt, 10, 1, false);
    EXPECT_FALSE(view.CurrentTempMission());
    EXPECT_THAT(game.Errors(), testing::ElementsAre(testing::HasSubstr("NoSuchOverlay")));

    view.OnTempMissionStart(mission, 10, 1, false);
    // Compares addresses: the view keeps a pointer to the mission it was given, so that object
    // must outlive the mission.
    EXPECT_EQ(view.CurrentTempMission(), &mission);
    EXPECT_FALSE(*PlayView::_upgradesViewVisible);
    // Asking for the upgrade view while a mission runs has no effect.
    view.ToggleUpgradesView(true);
    EXPECT_FALSE(*PlayView::_upgradesViewVisible);
}

TEST(PlayView, TheSpecialEggWaitsForItsDelayAndForAbilityBoosts) {
    Driver game{Farm()};
    Game::Economy().specialEggSpawnDelay = 2;
    game.Wait(1s);
    EXPECT_FALSE(game.Find("#SpecialEggButton"));

    GameEconomy::ABILITY_PROFIT_BOOST_ENABLED = true;
    // By now 4 s have passed, well beyond the delay of 2, so only the boost can be holding the egg
    // back.
    game.Wait(3s);
    EXPECT_FALSE(game.Find("#SpecialEggButton"));

    GameEconomy::ABILITY_PROFIT_BOOST_ENABLED = false;
    // Under a second, so the delay ran on during the boost; starting it anew would take two.
    EXPECT_LT(game.WaitFor("#SpecialEggButton"), 1);
}

}  // namespace
}  // namespace henvale
