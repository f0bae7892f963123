#pragma once

#include "support/Farm.h"
#include "support/Rewards.h"

namespace henvale {

/// Eight hens, money to spare, and an empty last nest that is good enough for a green hen.
inline Farm FarmForChores() {
    return Farm().WithHens(8).WithNestLevel(8, GameEconomy::slotUpgradeMilestones[0]).WithMoney(1e6f);
}

/// Opens the special egg, and sits a mission out if it holds one.
inline void OpenSpecialEgg(Driver& game) {
    // Always the first mission, whose clock runs whether or not anyone plays.
    game.State().lastMissionIndex = -1;
    TapAndSettle(game, "#SpecialEggButton");
    if (game.IsOpen("StartMissionDialog")) {
        TapAndSettle(game, "StartButton");
        game.WaitUntil([&] { return game.IsOpen("CollectRewardDialog"); }, 90, "the mission's reward");
    }
    CollectShownReward(game);
    game.Wait(1s);
}

/// A little of everything that tasks ask for, by touch, on a `FarmForChores`: it buys a hen (white or green, by
/// turns), taps the others, sells the pile, roasts the new hen and opens the special egg if there is one.
inline void DoChores(Driver& game, int round) {
    game.Controller().economy.specialEggSpawnDelay = 60;  // One every third round, whatever the game's own pace.
    game.Wait(0.5s);
    TapAndSettle(game, "Nest8");
    const std::string buy = "EggRow" + std::to_string(round % 2) + "/BuyButton";
    game.ScrollTo(buy);
    TapAndSettle(game, buy);
    for (int nest = 0; nest < 8; ++nest) game.Tap("Nest" + std::to_string(nest));
    game.WaitUntil([&] { return !game.Slot(8).item()->state.eggState; }, 60, "the hen to hatch");
    game.Wait(10s);
    game.Hold("Nest8", 3s);
    game.Wait(2s);
    TapAndSettle(game, "SellAllButton");
    if (game.CanTouch("#SpecialEggButton")) OpenSpecialEgg(game);
}

}  // namespace henvale
