/*
 * Plays a new game by touch alone until the state says that the room manager's tutorial is
 * complete, then checks that four other lines were completed on the way and that no errors were
 * recorded. Each turn picks its touch from what is on screen, in a fixed order: an open tutorial
 * step, then a view that covers the farm, then the pointing hand, then the open upgrades, and last
 * the nests and the sell button.
 */
#include <gmock/gmock.h>

#include "farm/play/PlayView.h"
#include "platform/scene/Time.h"
#include "support/Pupil.h"
#include "ui/hud/TooltipBehaviour.h"
#include "ui/widgets/ScreenSpaceMovement.h"

namespace henvale {
namespace {

using testing::IsEmpty;

/// One touch of a player who knows nothing: they obey the farmer, take what a dialog offers and follow the hand, and
/// otherwise tap the next hen or sell.
void TouchOnce(Driver& game, int turn) {
    if (TutorialStepOverlay::IsOpen()) return Pupil::DoStep(game);
    if (!PlayView::IsOnTop()) {
        game.Wait(1.2s);
        for (const char* button : {"RevealButton", "CollectRewardDialog/CollectButton", "#TutorialNewEggBuyButton"}) {
            if (game.CanTouch(button)) return game.Tap(button);
        }
        // The farm may have come into view during the wait above, and then there is no view left
        // to go back from.
        if (!PlayView::IsOnTop()) game.Back();
        return;
    }
    const TooltipBehaviour& tooltip = *PlayView::Instance()->tooltip;
    if (game.IsVisible(tooltip.handPointerObject)) {
        game.Tap(tooltip.screenSpaceMovement->targetPosition);
        return game.Wait(0.6s);
    }
    if (PlayView::_upgradesViewVisible) {
        game.Tap("UpgradesViewToggle");
        return game.Wait(0.6s);
    }
    // The remainder runs one past the last nest, and that extra value stands for selling: turn
    // SLOT_COUNT sells, and the turn after it is at nest 0 again. An empty nest gets no tap, just
    // the wait.
    const int nest = turn % (Room::SLOT_COUNT + 1);
    if (nest == Room::SLOT_COUNT) {
        game.Tap(game.PointOf("SellAllButton"));
    } else if (game.Slot(nest).item()) {
        game.Tap(game.PointOf("Nest" + std::to_string(nest)));
    }
    game.Wait(0.25s);
}

TEST(NewPlayer, IsLedFromTheFirstHenToEveryFeature) {
    Driver game;
    const GameState& state = game.State();
    for (int turn = 0; !state.roomManagerTutorialComplete; ++turn) {
        // A player who gets stuck would otherwise keep this loop going for good, as it ends with
        // the flag and not after a number of turns.
        ASSERT_LT(Time::Now(), 3600) << "the player is lost";
        TouchOnce(game, turn);
    }
    EXPECT_TRUE(state.nestUpgradesTutorialComplete && state.newEggTutorialComplete && state.shopTutorialComplete &&
                state.adBoostTutorialComplete);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace henvale
