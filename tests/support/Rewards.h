#pragma once

#include "drive/Driver.h"
#include "support/Settling.h"

namespace henvale {

enum class Video { WITHOUT, WITH };

/// Takes the reward dialog from wherever it opens to its close, by touch.
inline void CollectShownReward(Driver& game, Video video = Video::WITHOUT) {
    WaitForDialog(game, "CollectRewardDialog");
    if (game.IsVisible("RevealButton")) game.Tap("RevealButton");
    if (video == Video::WITH) {
        game.Tap("CollectRewardDialog/WatchAdButton");
        game.WaitUntil([&] { return game.CanTouch("TapToCollectPanel/CollectButton"); }, 10, "the end of the video");
        game.Wait(1.1s);
    }
    game.Tap("CollectRewardDialog/CollectButton");
    game.WaitUntil([&] { return !game.IsOpen("CollectRewardDialog"); }, 2, "the reward dialog to close");
}

/// Opens the shop and scrolls one of its deals into view.
inline void OpenDeal(Driver& game, const Target& deal) {
    TapAndSettle(game, "ShopButton");
    if (!game.Find(deal)) TapAndSettle(game, "DealsTab");
    game.ScrollTo(deal);
}

inline int ChargesOf(const Driver& game, int abilityId) {
    return game.State().abilitySaveData->abilities.at(abilityId).numberOfItems;
}

}  // namespace henvale
