/*
 * Fills the pile with laid eggs and dropped roasts, then sells or removes them and checks money,
 * statistics and what stays in sight. The pile list and the counters in PhysEggBehaviour are
 * static and span all rooms, so a sale reaches rooms that are not shown and the list survives the
 * play screen. A sale pays and empties the list at once, while the objects and the money display
 * catch up later. Tests therefore check the amounts first and the objects after a wait.
 */
#include <gmock/gmock.h>

#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "progression/rewards/CollectRewardDialog.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

TEST(EggPile, TappedHensLayAndTheButtonSellsWhatItShows) {
    Driver game{Farm().WithHen(4, ChickType::BROWN)};
    game.Wait(0.5s);
    while (PileSize() < 3) {
        game.Tap("Nest4");
        game.Wait(0.25s);
    }
    // Lets the last egg arrive and the button's label catch up with the pile.
    game.Wait(1s);
    const int worth = PileSize() * static_cast<int>(EggValueOf(ChickType::BROWN));
    EXPECT_EQ(game.TextOf("PileValue"), std::to_string(worth));

    game.Tap("SellAllButton");
    EXPECT_EQ(game.Money(), worth);
    EXPECT_TRUE(game.Find("SoftCurrencyParticle"));
    // The money is already booked; the counter on screen is still running up and shows a value in
    // between.
    game.Wait(0.3s);
    EXPECT_THAT(std::stoi(game.TextOf("SoftMoney/Amount")), testing::AllOf(testing::Gt(0), testing::Lt(worth)));
    game.Wait(1s);
    EXPECT_EQ(game.TextOf("SoftMoney/Amount"), std::to_string(worth));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(EggPile, ASaleTakesEveryRoomsItemsAndReturnsThem) {
    Driver game{Farm().WithRooms(2)};
    game.Wait(0.5s);
    Lay({.count = 40});
    Lay({.count = 5, .room = 1});
    const Handle<PhysEggBehaviour> roast = DropRoast();
    // Must be read before the sale, which empties the pile.
    const float worth = PlayView::Instance()->CalculateCurrentEggPileValue().amount;

    game.Tap("SellAllButton");
    EXPECT_EQ(game.Money(), worth);
    EXPECT_EQ(PileSize(), 0);
    EXPECT_EQ(game.State().statistics.lifetimeEggsSold, 45);
    EXPECT_EQ(game.State().statistics.lifetimeRoastsSold, 1);

    game.Wait(0.6s);
    // The handle turns false once the object is gone, which takes longer than leaving the list.
    EXPECT_FALSE(roast);
    EXPECT_EQ(*PhysEggBehaviour::eggAmount, 0);
    EXPECT_THAT(*PhysEggBehaviour::visibleEggCountPerRoom, testing::Each(0));
}

TEST(EggPile, APlayScreenMadeAgainStillSellsTheEggsThatLieInTheRooms) {
    Driver game{Farm().WithRooms(2)};
    game.Wait(0.5s);
    Lay({.count = 4});
    Lay({.count = 2, .room = 1});
    // Destroyed directly, not sold, so the new play screen has a dead entry to drop.
    DropRoast().Object().DestroyImmediate();
    const float worth = PlayView::Instance()->CalculateCurrentEggPileValue().amount;
    ASSERT_GT(worth, 0);

    PlayView::Instance()->Object().DestroyImmediate();
    PlayView::Show();
    game.Wait(0.5s);
    ASSERT_TRUE(PlayView::Instance());
    // Four eggs in one room and two in the other remain; the destroyed roast does not count.
    EXPECT_EQ(PileSize(), 6) << "the live eggs stay, and only what is gone leaves the list";
    game.Tap("SellAllButton");
    EXPECT_EQ(game.Money(), worth);
    EXPECT_EQ(PileSize(), 0);
}

TEST(EggPile, TheEggThatOverfillsItIsSoldAtItsOwnValue) {
    Driver game{Farm()};
    game.Wait(0.5s);
    Lay({.count = PlayView::MAX_PILE_SIZE});
    // A pile of exactly the maximum size is not sold yet; it takes one more egg.
    ASSERT_EQ(game.Money(), 0);

    Lay({.type = ChickType::BLUE, .golden = true});
    EXPECT_EQ(PileSize(), 0);
    // The last egg differs in type and is golden, so pricing it like the others, or leaving it
    // out, would show.
    EXPECT_EQ(game.Money(), PlayView::MAX_PILE_SIZE * EggValueOf(ChickType::WHITE) +
                                GameEconomy::goldenValueFactor * EggValueOf(ChickType::BLUE));
}

TEST(EggPile, TheUpgradeViewRefusesAllButTheButtonAndARewardRefusesAll) {
    Driver game{Farm()};
    game.Wait(0.5s);
    PlayView& view = *PlayView::Instance();
    Lay();
    game.Tap("UpgradesViewToggle");
    // Called without its flags, this is refused in the upgrade view, whereas the button's press
    // goes through.
    view.OnCollectPilePressed();
    EXPECT_EQ(PileSize(), 1);
    game.Tap("SellAllButton");
    EXPECT_EQ(PileSize(), 0);

    Lay();
    GameController::GiveQuestLineReward({Currency::SOFT, 5});
    game.WaitUntil(CollectRewardDialog::IsOpen);
    // Even with both flags set the open reward dialog wins.
    view.OnCollectPilePressed(true, true);
    EXPECT_EQ(PileSize(), 1);
}

TEST(EggPile, QuietRemovalPaysNothingAndCanSpareAllButMissionRoasts) {
    Driver game{Farm()};
    game.Wait(0.5s);
    PlayView& view = *PlayView::Instance();
    Lay({.count = 3});
    *TempMissionOverlayDuckHunt::chickHuntIsRunning = true;
    // Dropped while the mission flag is up, which is what marks it as a mission roast; the flag
    // may fall again right after.
    const PhysEggBehaviour& roast = DropRoast();
    *TempMissionOverlayDuckHunt::chickHuntIsRunning = false;
    EXPECT_GT(roast.GetValue(), 0);
    EXPECT_EQ(view.CalculateChickenHuntRoastsValue().amount, MoneyValue::RoundedAmount(roast.GetValue()));
    // With false the roast is left out, so three white eggs remain.
    EXPECT_EQ(view.GetNonChangingEggPileValue(false).amount, 3 * EggValueOf(ChickType::WHITE));

    // With true just the mission roast goes, so four items become three; false then clears the
    // rest.
    view.QuietlyRemoveCurrentEggPile(true);
    EXPECT_EQ(PileSize(), 3);
    view.QuietlyRemoveCurrentEggPile(false);
    EXPECT_EQ(PileSize(), 0);
    EXPECT_EQ(game.Money(), 0);
}

TEST(EggPile, OnlyTheShownRoomsItemsAreSeen) {
    Driver game{Farm().WithRooms(2)};
    game.Wait(0.5s);
    Lay({.count = 3});
    Lay({.room = 1});
    DropRoast(1);
    EXPECT_EQ(ItemsInSight(), 3);

    // Room 1 shows its egg and its roast. The upgrade view hides everything and stays on through
    // the change to room 0, whose three eggs return once it is switched off.
    const std::pair<const char*, int> steps[] = {
        {"Room1", 2}, {"UpgradesViewToggle", 0}, {"Room0", 0}, {"UpgradesViewToggle", 3}, {"Room2", 0}, {"Room0", 3}};
    for (const auto& [control, inSight] : steps) {
        game.Tap(control);
        EXPECT_EQ(ItemsInSight(), inSight) << "after " << control;
    }
}

}  // namespace
}  // namespace henvale
