/*
 * Drives the special egg through a running game. One test calls the choice of kind directly
 * against a table of saved states, the other taps through a whole reward and waits for the next
 * egg. Both take their egg from AwaitEgg and steer its kind through the last spawned index in the
 * game state.
 */
#include <gmock/gmock.h>

#include "core/controller/GameController.h"
#include "drive/Driver.h"
#include "farm/specials/SpecialEggBehaviour.h"
#include "support/Farm.h"

namespace henvale {
namespace {

using enum SpecialEggBehaviour::EggTypes;

// Sets the delay anew on each call, so it serves as well for the egg that follows a collected one.
SpecialEggBehaviour& AwaitEgg(Driver& game) {
    game.Controller().economy.specialEggSpawnDelay = 2;
    game.WaitFor("#SpecialEggButton");
    game.Wait(0.4s);
    return game.Get<SpecialEggBehaviour>();
}

TEST(SpecialEgg, TakesItsKindsInTurn) {
    Driver game{Farm()};
    SpecialEggBehaviour& egg = AwaitEgg(game);
    const struct {
        int last;
        float money;
        SpecialEggBehaviour::EggTypes kind;
        int saved;
    } cases[] = {{-1, 500, MISSION, 1},    {1, 100, ABILITY_REWARD, 2}, {1, 99.9f, MISSION, 2},
                 {2, 500, SOFT_REWARD, 0}, {0, 500, MISSION, 1},        {7, 500, SOFT_REWARD, 0}};
    // After index 1, exactly 100 gives the ability egg and 99.9 a mission, yet both save 2. An
    // index outside the turn, such as 7, leads back to 0.
    for (const auto& [last, money, kind, saved] : cases) {
        game.State().specialEggLastSpawnedIndex = last;
        game.State().softMoneyAmount.amount = money;
        egg.ChooseEggType();
        EXPECT_EQ(egg.eggType, kind) << last;
        EXPECT_EQ(game.State().specialEggLastSpawnedIndex, saved) << last;
    }
}

TEST(SpecialEgg, ARedOneGivesAnAbilityAndAnotherEggFollows) {
    Driver game{Farm().WithHen(0).WithMoney(100).With([](GameState& state) { state.specialEggLastSpawnedIndex = 1; })};
    game.Tap(AwaitEgg(game));
    EXPECT_FALSE(game.IsVisible("#SpecialEggButton"));
    game.Wait(1.2s);
    game.Tap("RevealButton");
    game.Wait(2s);
    game.Tap("CollectButton");
    game.WaitUntil([&] { return game.Views().size() == 1; });
    game.WaitFor("AbilityItem");
    EXPECT_EQ(AwaitEgg(game).eggType, SOFT_REWARD);
}

}  // namespace
}  // namespace henvale
