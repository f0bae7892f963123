/*
 * Lays eggs and drops roasts in a driven game, then checks how they pile up, what they are worth
 * and what cooking, collecting and reuse do to them. Values are compared with those from
 * GameEconomy, multiplied by the boosts that a test has switched on. Many tests hold a reference
 * to one egg across several steps, so they follow the same object through its changes.
 */
#include <gmock/gmock.h>

#include "farm/eggs/Heap.h"
#include "platform/physics/RigidBody.h"
#include "progression/missions/TempMissionOverlayChickensGoBoom.h"
#include "progression/missions/TempMissionOverlayDuckHunt.h"
#include "support/Farm.h"
#include "support/Pile.h"

namespace henvale {
namespace {

TEST(PhysEgg, AHundredEggsMakeAHeapClearOfTheNestsAndTheSellButton) {
    Driver game{Farm()};
    game.Wait(0.5s);
    // 33 batches of 3 make 99 eggs, laid over a little more than three seconds.
    for (int batch = 0; batch < 33; ++batch) {
        Lay({.count = 3});
        game.Wait(0.1s);
    }
    game.Wait(2s);

    // Screen y grows upwards, so this is the top edge of the button, and the line after it takes
    // the lower edge of the nest. Each egg has to lie between the two.
    const float lowest = game.Get("SellAllButton").ScreenRect().max.y;
    const float highest = game.Get("Nest7").ScreenRect().min.y;
    int aboveTheFirstTwoRows = 0;
    for (const auto& egg : *PlayView::physEggs) {
        EXPECT_TRUE(egg->IsAtRest());
        EXPECT_FALSE(egg->body->IsSimulated());
        const float y = egg->Object().ScreenPosition().y;
        EXPECT_THAT(y, testing::AllOf(testing::Gt(lowest), testing::Lt(highest)));
        if (y > lowest + 70) ++aboveTheFirstTwoRows;
    }
    // Eggs that only covered the ground would pass the checks above, so this one requires a real
    // heap.
    EXPECT_GT(aboveTheFirstTwoRows, 20);
}

TEST(PhysEgg, EggsRestFromTheFiftiethOnAndACrowdedRoomHidesItsOldest) {
    Driver game{Farm()};
    game.Wait(0.5s);
    const PhysEggBehaviour& golden = Lay({.golden = true});
    const PhysEggBehaviour& oldest = Lay();
    // The golden egg, the oldest and these 47 make 49, one short of the number at which eggs come
    // to rest. The next single egg is the fiftieth.
    Lay({.count = 47});
    game.Wait(3s);
    EXPECT_FALSE(oldest.IsAtRest());

    Lay();
    game.Wait(0.2s);
    EXPECT_TRUE(oldest.IsAtRest());

    Lay({.count = 70});
    game.Wait(3s);
    EXPECT_EQ(ItemsInSight(), PhysEggBehaviour::MAX_EGGS_UNTIL_MAKING_PERMANENTLY_INVISIBLE);
    EXPECT_TRUE(oldest.IsPermanentlyInvisible());
    // The golden egg was laid even before the one called oldest, so age alone would have hidden it
    // first.
    EXPECT_FALSE(golden.IsPermanentlyInvisible());
    // Hiding affects only what is drawn. The egg can still be sold for its full value.
    EXPECT_EQ(oldest.GetValue(), EggValueOf(ChickType::WHITE));
}

TEST(PhysEgg, BoostsRaiseAllButGoldenEggsAndRoasts) {
    Driver game{Farm().WithRooms(4)};
    game.Wait(0.5s);
    const PhysEggBehaviour& plain = Lay({.type = ChickType::GREEN, .room = 3});
    const PhysEggBehaviour& golden = Lay({.type = ChickType::GREEN, .room = 3, .golden = true});
    const PhysEggBehaviour& goldenRoast = DropRoast(0, true);
    game.Controller().OnEnableAdBoost();
    Game::Economy().StartTemporaryProfitBoost(3);

    const float egg = EggValueOf(ChickType::GREEN);
    // The ad boost doubles and the temporary one triples, so a plain egg is worth 6 times its base
    // value, times the multiplier of its room.
    EXPECT_FLOAT_EQ(plain.GetValue(), egg * 2 * 3 * GameEconomy::GetRoomProfitMultiplier(3));
    // The golden ones get their own factor, 250 for the egg and 2.5 for the roast. Neither the
    // boosts nor the multiplier of room 3 may come on top.
    EXPECT_FLOAT_EQ(golden.GetValue(), egg * 250);
    EXPECT_FLOAT_EQ(goldenRoast.GetValue(), GameEconomy::GetRoastValue(0, 0) * 2.5f);
}

TEST(PhysEgg, MissionRoastsTakeEveryBoostAndAtLeastTheirHensEgg) {
    Driver game{Farm().WithMoney(40, Currency::PRESTIGE)};
    game.Wait(0.5s);
    game.Controller().OnEnableAdBoost();
    Game::Economy().StartTemporaryProfitBoost(3);
    const float prestige = GameEconomy::CalculateTotalPrestigeMultiplier();
    // A prestige multiplier of 1 would make it impossible to tell whether it was applied. The
    // prize multiplier has to be 1 because the expected product leaves it out.
    ASSERT_GT(prestige, 1);
    ASSERT_EQ(GameEconomy::GetPrizeMultiplier(), 1);

    const struct {
        const char* mission;
        ClassWide<bool>& running;
        ChickType hen;
        float entry;
    } cases[] = {
        {"chick hunt", TempMissionOverlayDuckHunt::chickHuntIsRunning, ChickType::WHITE, 4},
        {"chickens go boom", TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning, ChickType::WHITE, 2},
        // Early in a run these two hens' entries are below their eggs, so the egg sets the floor.
        {"chick hunt", TempMissionOverlayDuckHunt::chickHuntIsRunning, ChickType::RUBY, 90},
        {"chickens go boom", TempMissionOverlayChickensGoBoom::chickensGoBoomIsRunning, ChickType::DIAMOND, 60},
    };
    for (const auto& [mission, running, hen, entry] : cases) {
        SCOPED_TRACE(mission);
        *running = true;
        // The mission's flag is up only while the roast drops, and the value is read after it is
        // down again. The roast therefore has to remember that it came from a mission.
        const PhysEggBehaviour& roast = DropRoast(0, false, hen);
        *running = false;
        // Cleared so that the errors compared below come from the one call of GetValue.
        game.device.log.Clear();
        const bool floored = entry < EggValueOf(hen);
        // The larger of entry and egg is boosted. In the first case the entry 4 gives 4 * 2 * 3 =
        // 24, times the prestige multiplier.
        EXPECT_FLOAT_EQ(roast.GetValue(), std::max(entry, EggValueOf(hen)) * 2 * 3 * prestige);
        EXPECT_EQ(game.Errors(), floored ? std::vector{ROAST_BELOW_ITS_EGG} : std::vector<std::string>{});
    }
}

TEST(PhysEgg, AnOrdinaryRoastSkipsTheBoostsThatWouldMakeRoastingANewHenPay) {
    Driver game{Farm().With([](GameState& state) { state.reachedRoomBrowser = true; })};
    game.Wait(0.5s);
    game.Controller().OnEnableAdBoost();
    const float henPrice = GameEconomy::CalculateEggPrice(0, *game.Controller().GetChickData(0)).amount;

    PhysEggBehaviour& roast = DropRoast();
    // The ad boost is running, but the roast bypasses it. Lifting the bypass below has to push the
    // value over the price, which shows that nothing else keeps it under.
    EXPECT_LT(roast.GetValue(), henPrice);
    // With the ad boost alone, buying a hen and roasting her at once would pay more than she cost.
    roast.bypassProfitDouble = false;
    EXPECT_GT(roast.GetValue(), henPrice);
}

TEST(PhysEgg, IsCreditedOnlyOnce) {
    Driver game{Farm()};
    game.Wait(0.5s);
    PhysEggBehaviour& egg = Lay({.type = ChickType::BLUE});
    EXPECT_EQ(egg.OnCollect(), EggValueOf(ChickType::BLUE));
    EXPECT_EQ(egg.OnCollect(), 0);
    EXPECT_EQ(game.Money(), EggValueOf(ChickType::BLUE));
}

TEST(PhysEgg, CooksOnceAndComesBackFromThePoolAsAPlainEgg) {
    Driver game{Farm().WithRooms(2)};
    game.Wait(0.5s);
    PlayView& view = *PlayView::Instance();
    const PhysEggBehaviour& egg = Lay({.golden = true});
    const float worth = egg.GetValue();
    const PhysEggBehaviour& fallingRoast = DropRoast();
    // The roast was dropped just before and is still in the air, so this pass has to leave it
    // alone and cook only the egg.
    view.EggsToOmelettes(0, OmeletteLevelType::WHITE);
    EXPECT_FALSE(fallingRoast.IsAnOmelette());

    game.Tap("Room1");
    game.Wait(2s);
    EXPECT_EQ(ItemsInSight(), 0) << "the omelette belongs to the room that was left";
    view.EggsToOmelettes(0, OmeletteLevelType::SILVER);
    // The second pass must not cook the egg again, so it stays at twice its worth. The roast has
    // landed by now and is cooked this time.
    EXPECT_EQ(egg.GetValue(), 2 * worth);
    EXPECT_TRUE(fallingRoast.IsAnOmelette());
    EXPECT_FALSE(view.IsThereAnyOmeletteTransformableEggsInAnyRoom());

    game.Tap("SellAllButton");
    game.Wait(0.6s);
    // Comparing addresses proves that the pool handed out the same object. Without that, the
    // checks that follow would say nothing about leftovers from its earlier life.
    ASSERT_EQ(&Lay({.room = 1}), &egg);
    EXPECT_EQ(egg.image->sprite, egg.eggSprite);
    EXPECT_FALSE(egg.IsGoldenEgg() || egg.IsAnOmelette());
    EXPECT_EQ(ItemsInSight(), 1);
}

TEST(PhysEgg, ARoastWearsALightTintOfItsHensColour) {
    Driver game{Farm()};
    game.Wait(0.5s);
    for (const ChickType hen : {ChickType::BLUE, ChickType::RUBY}) {
        const HsvMaterial& tint = DropRoast(0, false, hen).image->material;
        EXPECT_EQ(tint.hueShift, game.Controller().GetChickData(static_cast<int>(hen))->hsvColor.HUE);
        // Strictly between the two limits: at 0 the hue would not show, and at 1 the tint would no
        // longer be light.
        EXPECT_GT(tint.strength, 0);
        EXPECT_LT(tint.strength, 1);
    }
}

}  // namespace
}  // namespace henvale
