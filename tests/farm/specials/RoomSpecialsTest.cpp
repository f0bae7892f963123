/*
 * Runs the kitchen and laboratory specials through their shared button, which works when the
 * cooldown is over and the room has something to work on. The kitchen needs an egg that is not yet
 * an omelette, the laboratory a hen in its own room. Tests enter a room, wait for the button and
 * press it, then look at the eggs or mutations in that room and in another. The time AwaitReady
 * returns tells a running cooldown from a button that merely lacked an egg.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "farm/specials/LaboratorySpecialBehaviour.h"
#include "farm/specials/RoomSpecialManager.h"
#include "platform/controls/Button.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

constexpr int KITCHEN = 1;
constexpr int LABORATORY = 2;

// Being touchable is not enough: a greyed button is still there but not interactable.
bool CanPress(const Driver& game) {
    return game.CanTouch("RoomSpecialButton") && game.Get<Button>("RoomSpecialButton").interactable;
}

double AwaitReady(Driver& game) {
    // Returns the seconds waited. The two minutes leave room for a full cooldown of about 60 s.
    return game.WaitUntil([&] { return CanPress(game); }, 2min, "the special");
}

void GoTo(Driver& game, int room) {
    // A room button ignores presses that follow a tap on a hen too closely; the second wait lets
    // the new room settle.
    game.Wait(0.3s);
    game.Tap("Room" + std::to_string(room));
    game.Wait(0.3s);
}

TEST(Kitchen, CooksItsOwnEggsOnceAMinute) {
    Driver game{Farm().WithRooms(2)};
    EXPECT_FALSE(game.IsVisible("RoomSpecialButton"));
    const PhysEggBehaviour& inBarn = Lay();
    const PhysEggBehaviour& inKitchen = Lay({.room = KITCHEN});
    GoTo(game, KITCHEN);
    EXPECT_NEAR(AwaitReady(game), 60, 3);

    game.Tap("RoomSpecialButton");
    EXPECT_FALSE(CanPress(game));
    // Longer than the cooldown, so what greys the button afterwards is the lack of raw eggs.
    game.Wait(70s);
    EXPECT_TRUE(inKitchen.IsAnOmelette());
    EXPECT_FALSE(inBarn.IsAnOmelette());
    EXPECT_FALSE(CanPress(game)) << "with nothing but omelettes";
    Lay({.room = KITCHEN});
    // The cooldown ran out meanwhile, so a fresh egg is enough.
    EXPECT_LT(AwaitReady(game), 2);
}

TEST(Kitchen, ASaleGreysItUntilTheNextEggButNeverSkipsACooldown) {
    Driver game{Farm().WithRooms(2)};
    Lay({.room = KITCHEN});
    GoTo(game, KITCHEN);
    AwaitReady(game);
    game.Tap("SellAllButton");
    game.Wait(1s);
    EXPECT_FALSE(CanPress(game));
    Lay({.room = KITCHEN});
    EXPECT_LT(AwaitReady(game), 2);

    // The press starts a cooldown. Selling the eggs and laying a new one must not shorten it.
    game.Tap("RoomSpecialButton");
    game.Tap("SellAllButton");
    Lay({.room = KITCHEN});
    EXPECT_GT(AwaitReady(game), 60);
}

TEST(Kitchen, ItsTutorialCutsOneCooldownShort) {
    Driver game{Farm().WithRooms(2)};
    GoTo(game, KITCHEN);
    for (const bool first : {true, false}) {
        Lay({.room = KITCHEN});
        RoomSpecialManager::Instance()->KitchenSetShortSpecialTimer();
        // The first round is ready within 5 s; the second asks for the short timer again and has
        // to wait as usual.
        EXPECT_EQ(AwaitReady(game) < 5, first);
        game.Tap("RoomSpecialButton");
        game.Wait(2s);
    }
}

TEST(Kitchen, HasItsButtonWhenEnteredInTheUpgradeView) {
    Driver game{Farm().WithRooms(2)};
    game.Tap("UpgradesViewToggle");
    GoTo(game, KITCHEN);
    EXPECT_FALSE(game.IsVisible("RoomSpecialButton"));
    game.Tap("UpgradesViewToggle");
    EXPECT_TRUE(game.IsVisible("RoomSpecialButton"));
}

TEST(Laboratory, MutatesAHenOfItsOwnAndNeedsOne) {
    Driver game{Farm().WithRooms(6).WithHen(4).WithHen(4, ChickType::WHITE, LABORATORY)};
    GoTo(game, RoomSpecialManager::SECOND_LABORATORY_INDEX);
    // Ample time for the special to get ready, but the hens are in rooms 0 and 2, not in this one.
    game.Wait(45s);
    EXPECT_FALSE(CanPress(game));

    GoTo(game, LABORATORY);
    game.Tap("RoomSpecialButton");
    // Leaves while the tube may still be flying; the hit must reach the hen in the laboratory and
    // not the one in the same slot here.
    GoTo(game, 0);
    game.Wait(4s);
    const ChickItem* hen = game.Slot(4, LABORATORY).item();
    // The mutation is drawn by chance and may be a roast, which leaves the slot without a hen.
    EXPECT_TRUE(!hen || !hen->mutations.empty()) << "mutated, or roasted by it";
    EXPECT_THAT(game.Slot(4).item()->mutations, testing::IsEmpty());
    EXPECT_EQ(game.Find("TestTube"), nullptr);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(Laboratory, ATubeLeavesANestAloneThatWasReplacedInFlight) {
    Driver game{Farm().WithHen(4)};
    LaboratorySpecialBehaviour::ShootTestTubeAtChicken(4, {2, -2}, 1);
    game.Wait(0.3s);
    // Puts a new nest in slot 4 while the tube is on its way, so its target no longer exists when
    // it lands.
    PlayView::Instance()->CreateItemSlot(game.Slot(4), 4);
    game.Wait(4s);
    EXPECT_THAT(game.Slot(4).item()->mutations, testing::IsEmpty());
    EXPECT_THAT(game.Errors(), testing::IsEmpty());

    // Slots run from 0 to 8, so there is no nest 9: a message is logged and no tube appears.
    LaboratorySpecialBehaviour::ShootTestTubeAtChicken(9, {2, -2}, 1);
    EXPECT_EQ(game.Find("TestTube"), nullptr);
    EXPECT_TRUE(game.Logged("No chicken to shoot at"));
}

}  // namespace
}  // namespace henvale
